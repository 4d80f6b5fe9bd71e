#pragma once

#include <memory>
#include <string>

#include "engine/content/value.h"

namespace engine {

class Object;
class Reader;
class TypeInfo;

/// The part of `Recipe` that does not depend on the base class.
class AnyRecipe {
public:
    explicit operator bool() const { return type != nullptr; }
    /// Checks the class and its fields, leaving any `ref` for `Make`.
    void Read(const Value& value, Reader& reader, bool (*fits)(const Entity&));
    const Value& Source() const { return fields; }

protected:
    std::unique_ptr<Entity> MakeEntity(Object* anchor) const;

private:
    const TypeInfo* type = nullptr;
    Value fields;
    std::string place;
};

/// A field that names any registered class derived from `Base`, written like a component:
/// `JumpBehavior { height = 2 }`. It lets shared data, such as a graph, give each user its own instance.
template <class Base>
class Recipe : public AnyRecipe {
public:
    /// A new instance, whose `ref` fields start from `anchor`. Null for an empty recipe.
    std::unique_ptr<Base> Make(Object* anchor = nullptr) const {
        return std::unique_ptr<Base>(static_cast<Base*>(MakeEntity(anchor).release()));
    }
};

}  // namespace engine
