#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

struct Blueprint;
class Reader;
class Value;

/// An object template. In content it is a resource path, an object written out, or `false` for none.
/// Its file is read when it is first needed.
class Prefab {
public:
    Prefab() = default;
    /// Empty, and nothing is logged, when there is no such resource.
    static Prefab Load(const std::string& path);
    static Prefab Read(const Value& value, Reader& reader);
    /// Every prefab that a field has named so far in this run.
    static std::vector<Prefab> AllNamed();

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Prefab&) const = default;

    // These throw for an empty prefab, or one whose file cannot be read.
    const std::string& Path() const;
    const std::string& Name() const;
    Quat Rotation() const;
    const Blueprint& GetBlueprint() const;

private:
    struct Source;
    struct Named;
    explicit Prefab(std::shared_ptr<Source> source) : source(std::move(source)) {}
    Source& Require() const;

    std::shared_ptr<Source> source;
};

// Each of these makes the whole tree, places it, and only then wakes it.

/// Keeps the template's own placement, relative to `parent`.
Object& Instantiate(const Prefab& prefab, Ref<Object> parent = nullptr);
/// Takes a placement in the world.
Object& Instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Ref<Object> parent = nullptr);
/// Clones an object with its described fields. References within the original point into the clone.
Object& Instantiate(Object& original, Ref<Object> parent = nullptr);
Object& Instantiate(Object& original, Vec3 position, Quat rotation, Ref<Object> parent = nullptr);

}  // namespace engine
