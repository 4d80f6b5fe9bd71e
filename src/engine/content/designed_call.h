#pragma once

#include "engine/content/description.h"
#include "engine/core/component.h"

namespace engine {

/// One `call(path, "Type.Member", ...)` of a designer event: it calls an action, or sets a field. The
/// object's own members, such as "SetActive", go without a type.
struct DesignedCall {
    /// The sound calls among those listed. A call without arguments takes the event's `passed` ones.
    static std::vector<std::shared_ptr<const DesignedCall>> ReadAll(const Value& value, size_t passed,
                                                                    Reader& reader);

    std::shared_ptr<const DesignedCall> Remapped(const CloneMap& clones) const;
    void Run(std::span<const Value> passed) const;

    Handle target;
    const ActionInfo* action = nullptr;
    const FieldInfo* field = nullptr;
    std::vector<Value> arguments;
    std::string place;
};

/// Calls the action of that name on each of the object's components that describes one, and says
/// whether any did.
bool SendMessage(Object& object, std::string_view action, std::span<const Value> arguments = {});
/// The same for one component.
bool SendMessageTo(Component& component, std::string_view action, std::span<const Value> arguments = {});

}  // namespace engine
