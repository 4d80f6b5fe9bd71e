#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/reader.h"

/// What is known about a described class, with the class itself erased. An `instance` is the `Entity*`
/// of an entity, or the address of a record.
namespace engine {

struct AssetMaker;

/// From each entity of an original to its counterpart in the clone.
using CloneMap = std::unordered_map<const Entity*, Entity*>;

class FieldInfo {
public:
    virtual ~FieldInfo() = default;
    virtual void Read(void* instance, const Value& value, Reader& reader) const = 0;
    virtual Value Write(void* instance) const = 0;
    /// Also points the copy's references into the clone. `to` and `from` may be the same.
    virtual void Copy(void* to, void* from, const CloneMap& clones) const = 0;

    std::string_view name;
    bool required = false;
    /// For a field of an asset that may be made on any thread, how to make it; else null.
    const AssetMaker* madeAhead = nullptr;
};

class ActionInfo {
public:
    virtual ~ActionInfo() = default;
    /// Reads the arguments and, if they are sound and there is a target, makes the call.
    virtual Value Call(Entity* target, std::span<const Value> arguments, Reader& reader) const = 0;

    std::string_view name;
    size_t arity = 0;
};

struct Description {
    /// Null when there is none of that name.
    const FieldInfo* Field(std::string_view name) const;
    const ActionInfo* Action(std::string_view name) const;
    /// Takes on a base class's members, after its own.
    void Include(const Description& base);

    /// Hands over each entry of `table` with its field. Entries without a name take the fields in the
    /// order they were described. Those that fit no field are reported.
    void Match(const Value& table, Reader& reader,
               const std::function<void(const FieldInfo&, const Value&)>& take) const;
    /// Sets the given fields, reports missing required ones and runs the after-load steps.
    void Read(void* instance, const Value& table, Reader& reader) const;
    Value Write(void* instance) const;
    void Copy(void* to, void* from, const CloneMap& clones) const;

    std::vector<std::shared_ptr<const FieldInfo>> fields;
    std::vector<std::shared_ptr<const ActionInfo>> actions;
    std::vector<std::function<void(void*, Reader&)>> afterLoad;
};

// Out of line, so that each described class does not compile the containers again.
void AddField(Description& description, FieldInfo* owned, std::string_view name, bool required);
void AddAction(Description& description, ActionInfo* owned, std::string_view name, size_t arity);

}  // namespace engine
