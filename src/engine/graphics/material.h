#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/color.h"
#include "engine/core/named_enum.h"

namespace engine {

template <class T>
class Fields;
template <class T>
struct Codec;
class Reader;
class Value;
struct Texture;

NAMED_ENUM(BlendMode, Opaque, Alpha, Additive);

/// How a surface is painted. The default shows a mesh's own colours in the scene's light.
struct Material {
    static void Describe(Fields<Material>& f);

    // A property reaches the shader's uniform of the same name. "_Color" is `color`, and
    // "_EmissionColor" is `emission`. One that was never set reads as zero.
    void SetColor(const std::string& name, Color value);
    void SetVector(const std::string& name, Vec4 value);
    void SetFloat(const std::string& name, float value) { SetVector(name, Vec4(value)); }
    Color GetColor(const std::string& name) const;
    Vec4 GetVector(const std::string& name) const;
    float GetFloat(const std::string& name) const { return GetVector(name).x; }

    /// A keyword is a macro of the shader. Nothing glows without "_EMISSION".
    void SetKeyword(const std::string& keyword, bool on);
    bool HasKeyword(const std::string& keyword) const;

    std::string shader = "lit";  // shaders/<name>.frag
    /// Multiplies the mesh's colours. With an alpha below 1 even an opaque material fades.
    Color color;
    /// Multiplies whatever glows.
    Color emission;
    BlendMode blend = BlendMode::Opaque;
    bool doubleSided = false;
    // From 0 to 1: the least that any vertex has.
    float glow = 0;
    float gloss = 0;
    /// Metres. A blended surface fades out within this of the lens, so that a glow that sweeps past the
    /// camera does not cover the view. At 0 it never fades.
    float nearFade = 0;

    Asset<Texture> texture;
    Vec2 textureScale{1, 1};
    Vec2 textureOffset;

    std::map<std::string, Vec4> properties;
    std::vector<std::string> keywords{"_EMISSION"};

private:
    void CheckShader(Reader& reader);
};

/// The way to hold a material. Unlike other assets it may be changed, which shows on all that wear it.
class SharedMaterial {
public:
    SharedMaterial() = default;
    SharedMaterial(Asset<Material> asset) : asset(std::move(asset)) {}
    /// A new material that starts as a copy.
    explicit SharedMaterial(const Material& original) : asset(std::make_shared<Material>(original)) {}
    /// Empty, after a reported error, when there is no such resource.
    static SharedMaterial Load(const std::string& path);

    explicit operator bool() const { return static_cast<bool>(asset); }
    /// These throw when it is empty.
    Material& operator*() const { return const_cast<Material&>(*asset); }
    Material* operator->() const { return &**this; }
    const std::string& Path() const { return asset.Path(); }
    bool operator==(const SharedMaterial&) const = default;

private:
    Asset<Material> asset;
};

template <>
struct Codec<SharedMaterial> {
    static void Read(SharedMaterial& out, const Value& value, Reader& reader);
    static Value Write(const SharedMaterial& field);
};

/// What a renderer wears when it names no material. A service.
struct DefaultMaterials {
    SharedMaterial lit{Material{}};
    /// For particles, lines and trails.
    SharedMaterial sprite = SharedMaterial::Load("materials/sprite");
};

}  // namespace engine
