#pragma once

#include "game/city/zone_type.h"
#include "game/combat/equip_type.h"

/// What has been earned by playing. Whatever has no rule is always unlocked.
namespace game::DLCUnlockChecker {

bool IsUnlocked(DEquipType type);
bool IsUnlocked(ZoneType zone);

}  // namespace game::DLCUnlockChecker
