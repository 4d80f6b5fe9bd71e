#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/type_registry.h"
#include "engine/core/object.h"

namespace engine {

/// An object's description with its names looked up, its nested prefabs filled in and its overrides
/// applied: all that can be settled before there is an object.
struct Blueprint {
    struct Setting {
        const FieldInfo* field = nullptr;
        Value value;
        int depth = 0;  // how far below the root of the file that wrote this the object lies
        std::shared_ptr<const std::string> place;
    };
    struct Part {
        const TypeInfo* type = nullptr;
        std::shared_ptr<const std::string> place;
        std::vector<Setting> settings;
    };

    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    Vec3 position;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
    std::vector<Part> parts;
    std::vector<Blueprint> children;
};

/// The blueprint of a prefab's file, compiled once a run. Null after a reported error.
std::shared_ptr<const Blueprint> PrefabBlueprint(const std::string& path);
/// The same for an object written out inside `place`.
std::shared_ptr<const Blueprint> InlineBlueprint(const Value& description, const std::string& place);
/// A nameless blueprint whose children are the scene's roots.
std::shared_ptr<const Blueprint> SceneBlueprint(const std::string& path);
/// Whether the scene's blueprint is compiled already.
bool HasSceneBlueprint(const std::string& path);

/// A piece is a prefab that is only ever nested, and may leave required fields to those that use it.
enum class Completeness { Whole, Piece };

/// Makes at once, on every core, those assets that building these would make one by one, where their kind
/// allows: a scene's meshes.
void MakeAssetsAhead(std::span<const Blueprint> blueprints);

/// Makes the objects, with every field set, but held: `Object::Release` wakes them.
std::vector<Object*> BuildHeld(std::span<const Blueprint> blueprints, Ref<Object> parent,
                               Completeness completeness = Completeness::Whole);

}  // namespace engine
