/*
 * Holds the tuning values read from content beside names fixed in code, and a second set of
 * switches for developers. The defaults below apply where the content gives no value.
 */
#pragma once

#include "game/creature/attack_type.h"
#include "game/game.h"

namespace game {

struct ConstantScriptable {
    static void Describe(Fields<ConstantScriptable>& f);

    // The tags and group names are compile-time constants and not part of Describe, so content
    // cannot change them.
    static constexpr const char* Tag_Zone = "Zone";
    static constexpr const char* Tag_Civil = "Civil";
    static constexpr const char* Tag_Equip = "EquipTrigger";
    static constexpr const char* Tag_MountTrigger = "MountTrigger";
    static constexpr const char* Tag_Grabbable = "Grabbable";

    // The mixer's groups.
    static constexpr const char* Sound_Master = "Master";
    // SoundManager::VolumeChange looks a mixer group up by such a text and logs an error when no
    // group has that name.
    static constexpr const char* Sound_BGM = "BGM";
    static constexpr const char* Sound_SE = "SE";
    static constexpr const char* Sound_SE_Timeline = "SE_Timeline";

    // The impulses of blow-offs.
    float FORCE_SMALL = 0;
    float FORCE_MEDIUM = 0;
    float FORCE_LARGE = 0;
    /// The puppet's mapping weight once a ragdoll ends.
    float NormalMappingWeight = 0;
    std::vector<Vec2Int> Resolutions;
};

/// The developers' switches.
struct BRAMBOKSettingScriptable {
    static void Describe(Fields<BRAMBOKSettingScriptable>& f);

    bool IsDebug = false;
    bool IsPuppetOn = false;
    bool IsRopeOn = false;
    DAttackType DeerAttackType = DAttackType::Other;
    // The one switch here that starts on.
    bool UIActive = true;
    bool NoDamage = false;
    bool MaxPower = false;
};

}  // namespace game
