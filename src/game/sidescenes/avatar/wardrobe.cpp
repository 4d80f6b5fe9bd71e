/*
 * Holds the clothing and hair presets of a body and puts together random looks from them.
 * RandomOutfit draws an index for each kind, swaps out unwanted ones, drops some by chance and
 * last applies the exclusions from the settings. Find turns an index back into a preset, whose
 * mesh is built on first request.
 */
#include "game/sidescenes/avatar/wardrobe.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/mesh/mesh.h"

namespace game {
namespace {

constexpr int kBeardPercent = 31;
constexpr int kExtraPercent = 51;  // for a hat, and for an accessory

// For example, a hat drawn as 4 with {3, 4, 6} unwanted becomes the replacement, while 5 passes
// through.
int Replaced(int index, std::initializer_list<int> unwanted, int replacement) {
    return std::ranges::count(unwanted, index) > 0 ? replacement : index;
}

// The upper bound is exclusive, so the roll is 0 to 99. With 31 percent, a roll of 30 keeps the
// index and 31 drops it.
int Sometimes(int index, int percent) {
    return Random().Range(0, 100) < percent ? index : kNoPreset;
}

}  // namespace

void CharacterPreset::Describe(Fields<CharacterPreset>& f) {
    f.Required("model", &CharacterPreset::model);
    f.Field("covers", &CharacterPreset::covers);
}

const Asset<Mesh>& CharacterPreset::GetMesh() const {
    Reader reader("character preset");
    // The mesh is kept in a mutable member, so later calls return the same one. The reference
    // lives only as long as the preset.
    if (!mesh) ReadValue(mesh, model, reader);
    return mesh;
}

void CharacterGeneratorSettings::Condition::Describe(Fields<Condition>& f) {
    f.Required("kind", &Condition::kind);
    f.Required("index", &Condition::index);
}

void CharacterGeneratorSettings::Exclusion::Describe(Fields<Exclusion>& f) {
    f.Required("kind", &Exclusion::kind);
    f.Required("index", &Exclusion::index);
    f.Field("conditions", &Exclusion::conditions);
}

void CharacterGeneratorSettings::Describe(Fields<CharacterGeneratorSettings>& f) {
    f.Field("ranges", &CharacterGeneratorSettings::ranges);
    f.Required("skinColors", &CharacterGeneratorSettings::skinColors);
    f.Required("hairColors", &CharacterGeneratorSettings::hairColors);
    f.Required("eyeColors", &CharacterGeneratorSettings::eyeColors);
    f.Field("exclusions", &CharacterGeneratorSettings::exclusions);
}

void Wardrobe::Describe(Fields<Wardrobe>& f) {
    f.Required("presets", &Wardrobe::presets);
    f.Required("generator", &Wardrobe::generator);
}

int Wardrobe::Count(PresetKind kind) const {
    return presets.contains(kind) ? static_cast<int>(presets.at(kind).size()) : 0;
}

// A negative index gives null too. The pointer leads into the vector, so it must not be kept
// across a change to `presets`.
const CharacterPreset* Wardrobe::Find(PresetKind kind, int index) const {
    return index >= 0 && index < Count(kind) ? &presets.at(kind)[index] : nullptr;
}

int Wardrobe::Draw(PresetKind kind) const {
    if (!generator.ranges.contains(kind)) return kNoPreset;
    const Vec2Int range = generator.ranges.at(kind);
    // A range that reaches past the presets is cut back: with (0, 20) and 12 presets, a draw of 15
    // becomes 11.
    return std::clamp(Random().Range(range.x, range.y), kNoPreset, Count(kind) - 1);
}

// The listed indices are fancy dress, or are kept for the other body.
Outfit Wardrobe::RandomOutfit(bool isFemale) const {
    using enum PresetKind;
    Outfit outfit;
    outfit[Hair] = Draw(Hair);
    outfit[Beard] = Sometimes(Draw(Beard), kBeardPercent);
    // Unwanted hats turn into none before the roll, so they lower the share of people with a hat
    // further.
    outfit[Hat] = Sometimes(Replaced(Draw(Hat), {3, 4, 6}, kNoPreset), kExtraPercent);
    outfit[Accessory] = Sometimes(Replaced(Draw(Accessory), {5, 9}, kNoPreset), kExtraPercent);
    outfit[Shirt] = isFemale ? Replaced(Draw(Shirt), {0, 1, 3, 4, 5, 10, 11, 14}, 2)
                             : Replaced(Draw(Shirt), {2, 10, 11, 14}, 0);
    outfit[Pants] = isFemale ? Replaced(Draw(Pants), {9, 10, 13}, 0) : Replaced(Draw(Pants), {10, 11, 14}, 0);
    outfit[Shoes] = isFemale ? Replaced(Draw(Shoes), {3, 5}, 0) : Draw(Shoes);

    // Looks at the outfit by reference, so it sees what earlier exclusions have taken off.
    const auto holds = [&](const CharacterGeneratorSettings::Condition& it) {
        return outfit[it.kind] == it.index;
    };
    // Order matters: once an entry removes a hat, a later entry with that hat as its condition no
    // longer applies.
    for (const CharacterGeneratorSettings::Exclusion& entry : generator.exclusions) {
        const bool applies = entry.conditions.empty() || std::ranges::any_of(entry.conditions, holds);
        if (applies && holds(entry)) outfit[entry.kind] = kNoPreset;
    }
    return outfit;
}

Color RandomColor(const std::vector<CharacterGeneratorSettings::ColorPair>& range) {
    const auto& [from, to] = Random().Pick(range);
    // One random share serves the whole colour, so the result lies on the line between the two
    // ends of the pair.
    return Lerp(from, to, Random().Value());
}

}  // namespace game
