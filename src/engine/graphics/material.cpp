/*
 * Gives materials named properties, and reads and writes references to them. Colour, float and
 * vector access all pass through `SetVector` and `GetVector`, which send two reserved names to
 * fields and the rest to a map. A `SharedMaterial` is written as its path, not as the material's
 * contents.
 */
#include "engine/graphics/material.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/content/describe.h"
#include "engine/core/service.h"
#include "engine/graphics/texture.h"

namespace engine {
namespace {

constexpr std::string_view kColorName = "_Color";
constexpr std::string_view kEmissionName = "_EmissionColor";

Color ToColor(Vec4 value) {
    return {value.r, value.g, value.b, value.a};
}

}  // namespace

void Material::Describe(Fields<Material>& f) {
    f.Field("shader", &Material::shader);
    f.Field("color", &Material::color);
    f.Field("emission", &Material::emission);
    f.Field("blend", &Material::blend);
    f.Field("doubleSided", &Material::doubleSided);
    f.Field("glow", &Material::glow);
    f.Field("gloss", &Material::gloss);
    f.Field("nearFade", &Material::nearFade);
    f.Field("texture", &Material::texture);
    f.Field("textureScale", &Material::textureScale);
    f.Field("textureOffset", &Material::textureOffset);
    f.Field("properties", &Material::properties);
    f.Field("keywords", &Material::keywords);
    f.AfterLoad(&Material::CheckShader);
}

// Runs after the fields are loaded. A name with no fragment shader file is reported and then
// replaced by the one that a fresh `Material` has.
void Material::CheckShader(Reader& reader) {
    if (Service<Content>().FindFile("shaders/" + shader + ".frag")) return;
    reader.Error("unknown shader \"{}\"", shader);
    shader = Material{}.shader;
}

void Material::SetColor(const std::string& name, Color value) {
    SetVector(name, value.ToVec4());
}

Color Material::GetColor(const std::string& name) const {
    return ToColor(GetVector(name));
}

void Material::SetVector(const std::string& name, Vec4 value) {
    // The two reserved names never enter `properties` here; an entry put there under either would
    // stay hidden, since `GetVector` looks at the fields first.
    if (name == kColorName) {
        color = ToColor(value);
    } else if (name == kEmissionName) {
        emission = ToColor(value);
    } else {
        properties[name] = value;
    }
}

Vec4 Material::GetVector(const std::string& name) const {
    if (name == kColorName) return color.ToVec4();
    if (name == kEmissionName) return emission.ToVec4();
    // `find` rather than `[]`, which would add an entry for a name that is merely asked about.
    const auto found = properties.find(name);
    return found == properties.end() ? Vec4() : found->second;
}

void Material::SetKeyword(const std::string& keyword, bool on) {
    // Erasing first keeps a keyword from standing in the list twice when it is switched on again.
    std::erase(keywords, keyword);
    if (on) keywords.push_back(keyword);
}

bool Material::HasKeyword(const std::string& keyword) const {
    return std::ranges::find(keywords, keyword) != keywords.end();
}

SharedMaterial SharedMaterial::Load(const std::string& path) {
    return LoadAsset<Material>(path);
}

void Codec<SharedMaterial>::Read(SharedMaterial& out, const Value& value, Reader& reader) {
    out = ReadValue<Asset<Material>>(value, reader);
}

Value Codec<SharedMaterial>::Write(const SharedMaterial& field) {
    return field ? Value(field.Path()) : Value();
}

}  // namespace engine
