#pragma once

#include <optional>
#include <string>
#include <typeinfo>

#include "engine/content/description.h"

namespace engine {

class Component;

/// A class that content can name. `REGISTER_TYPE` makes these.
class TypeInfo {
public:
    struct Traits {
        const std::type_info& type;
        Entity* (*create)();  // null for an abstract class
        bool (*isInstance)(const Entity&);
        void (*describe)(Description&);  // null when it adds nothing to its bases
    };

    explicit TypeInfo(const Traits& traits);

    const std::string& Name() const { return name; }
    /// Null for an abstract class.
    std::unique_ptr<Entity> Create() const;
    bool IsInstance(const Entity& entity) const { return traits.isInstance(entity); }
    /// The same test, for `FindComponents`.
    auto ComponentTest() const { return traits.isInstance; }
    /// The object's first component of this class or one derived from it.
    Component* FindOn(const Object& object) const;
    /// The members of this class and of all its registered bases; an abstract class has only its own.
    const Description& Members() const;

private:
    const Description& OwnMembers() const;

    Traits traits;
    std::string name;
    mutable std::optional<Description> own;
    mutable std::optional<Description> all;
};

const TypeInfo* FindType(std::string_view name);
/// Null when the entity's own class is not registered.
const TypeInfo* TypeOf(const Entity& entity);
/// The names that more than one class has registered.
const std::vector<std::string>& ClashingTypeNames();

}  // namespace engine
