#pragma once

#include "engine/core/named_enum.h"

namespace game {

/// Selects a gun's row of effects, and its projectile.
NAMED_ENUM(GunType, Other, DesertEagle, AK47, RabbitGun, FishWater, Grenade, SubMachineGun, RoboGun, Revolver,
           P01, GLA01, GAT01, SG01, FT01, DMR01, SMG02, LMG01, Rocketpods, LA, EG01, Shot1, Shot2,
           DLC_GoldenGun, DLC_GatlingGun, DLC_Sushi);

}  // namespace game
