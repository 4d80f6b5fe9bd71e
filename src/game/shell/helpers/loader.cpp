/*
 * Turns resource paths into engine handles or text, mostly by passing them straight on.
 * `LoadTemplate` goes further: it creates an instance and names it.
 */
#include "game/shell/helpers/loader.h"

#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/content/content.h"
#include "engine/content/describe.h"
#include "engine/graphics/texture.h"

namespace game::Loader {

Ref<Object> LoadTemplate(const std::string& path) {
    const size_t slash = path.find('/');
    // Checked before loading, so a path without a folder throws, whereas a well-formed path to
    // nothing gives an empty reference.
    if (slash == std::string::npos) throw std::invalid_argument("\"" + path + "\" names no folder");
    const Prefab prefab = Prefab::Load("Prefabs/" + path);
    if (!prefab) return nullptr;
    Object& instance = Instantiate(prefab);
    // Takes the part between the first slash and the second, or the end: "ui/shop" and
    // "ui/shop/big" both give "shop". Without a second slash the count is huge, and `substr` stops
    // at the end.
    instance.SetName(path.substr(slash + 1, path.find('/', slash + 1) - slash - 1));
    return instance;
}

void PhysicMaterial::Describe(Fields<PhysicMaterial>& f) {
    f.Field("friction", &PhysicMaterial::friction);
    f.Field("bounce", &PhysicMaterial::bounce);
}

Prefab LoadObject(const std::string& path) {
    return Prefab::Load(path);
}

SharedMaterial LoadMaterial(const std::string& path) {
    return SharedMaterial::Load(path);
}

Asset<Texture> LoadTexture(const std::string& path) {
    return LoadAsset<Texture>(path);
}

Asset<AudioClip> LoadAudio(const std::string& path) {
    return LoadAsset<AudioClip>(path);
}

Asset<PhysicMaterial> LoadPhysicMaterial(const std::string& path) {
    return LoadAsset<PhysicMaterial>(path);
}

std::string LoadTextFile(const std::string& path) {
    // A missing file and an empty one look the same to the caller.
    return Service<Content>().ReadText(path).value_or("");
}

}  // namespace game::Loader
