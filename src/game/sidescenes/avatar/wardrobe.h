#pragma once

#include <map>

#include "engine/content/value.h"
#include "game/sidescenes/avatar/avatar_types.h"

namespace engine {
struct Mesh;
}

namespace game {

NAMED_ENUM(PresetKind, Hair, Beard, Hat, Accessory, Shirt, Pants, Shoes);

/// A chosen index, or `kNoPreset`, for each kind.
using Outfit = std::map<PresetKind, int>;

struct CharacterPreset {
    static void Describe(Fields<CharacterPreset>& f);

    /// Built when it is first worn, since most presets never are.
    const Asset<Mesh>& GetMesh() const;

    Value model;
    std::vector<std::string> covers;  // the body parts that it hides

private:
    mutable Asset<Mesh> mesh;
};

/// What a random person may look like.
struct CharacterGeneratorSettings {
    struct Condition {
        static void Describe(Fields<Condition>& f);

        PresetKind kind = PresetKind::Hair;
        int index = 0;
    };
    /// A preset that is not worn when any condition holds, or when there is none.
    struct Exclusion : Condition {
        static void Describe(Fields<Exclusion>& f);

        std::vector<Condition> conditions;
    };
    using ColorPair = std::array<Color, 2>;

    static void Describe(Fields<CharacterGeneratorSettings>& f);

    std::map<PresetKind, Vec2Int> ranges;  // the least index, and one more than the greatest
    std::vector<ColorPair> skinColors, hairColors, eyeColors;
    std::vector<Exclusion> exclusions;
};

/// The presets that fit one body.
struct Wardrobe {
    static void Describe(Fields<Wardrobe>& f);

    /// Null when there is no such preset.
    const CharacterPreset* Find(PresetKind kind, int index) const;
    Outfit RandomOutfit(bool isFemale) const;

    std::map<PresetKind, std::vector<CharacterPreset>> presets;
    CharacterGeneratorSettings generator;

private:
    int Count(PresetKind kind) const;
    int Draw(PresetKind kind) const;
};

/// A mix of one of the pairs.
Color RandomColor(const std::vector<CharacterGeneratorSettings::ColorPair>& range);

}  // namespace game
