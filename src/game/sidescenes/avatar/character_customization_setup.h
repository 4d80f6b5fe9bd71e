#pragma once

#include <map>

#include "game/sidescenes/avatar/avatar_types.h"
#include "kits/save_file/stored.h"

namespace game {

/// A person's whole look, as it is saved.
struct CharacterCustomizationSetup {
    /// The weights that the record holds, in its order. "Height" is kept but shapes nothing.
    static const std::array<const char*, 49> kWeightNames;

    /// 0 for a name that is not set.
    float Weight(const std::string& name) const;
    bool operator==(const CharacterCustomizationSetup&) const = default;

    int Hair = 0;
    int Hat = kNoPreset;
    int TShirt = kNoPreset;
    int Pants = kNoPreset;
    int Shoes = kNoPreset;
    int Beard = kNoPreset;
    int Accessory = kNoPreset;
    std::map<std::string, float> weights;
    Color SkinColor{0, 0, 0, 0};
    Color EyeColor{0, 0, 0, 0};
    Color HairColor{0, 0, 0, 0};
    Color UnderpantsColor{0, 0, 0, 0};
};

}  // namespace game

/// One flat record: the presets, each weight under its own name, then the colours.
template <>
struct engine::Stored<game::CharacterCustomizationSetup> {
    static Value Write(const game::CharacterCustomizationSetup& setup);
    static bool Read(game::CharacterCustomizationSetup& out, const Value& stored);
};
