#pragma once

#include <string>

#include "engine/graphics/material.h"
#include "game/game.h"

namespace engine {
class AudioClip;
}

namespace game::Loader {

/// A new instance of "Prefabs/" + `path`, where `path` is "folder/name", called by that name. Empty when
/// there is no such resource.
Ref<Object> LoadTemplate(const std::string& path);

/// What a collider's surface is like.
struct PhysicMaterial {
    static void Describe(Fields<PhysicMaterial>& f);

    float friction = 0.6f;
    float bounce = 0;
};

// Each of these takes a resource path, and gives an empty result when there is no such resource. For an
// asset that is a logged error.
Prefab LoadObject(const std::string& path);
SharedMaterial LoadMaterial(const std::string& path);
Asset<Texture> LoadTexture(const std::string& path);
Asset<AudioClip> LoadAudio(const std::string& path);
Asset<PhysicMaterial> LoadPhysicMaterial(const std::string& path);
/// `path` includes the file's extension.
std::string LoadTextFile(const std::string& path);

}  // namespace game::Loader
