#pragma once

#include "engine/core/named_enum.h"

namespace game {

/// What the creature can pick up. `Key` is collected, not worn.
NAMED_ENUM(DEquipType, Other, DLC_Chainsaw, DesertEagle, AK47, MiniGun, Remington, Rpg, RocketPods, Grenade,
           RabbitGun, SubMachineGun, Revolver, Boots, P01, GLA01, GAT01, SG01, FT01, DMR01, SMG02, LMG01, LA,
           FlightUnit, EG01, Juke, NoDamage, MaxPower, DLC_KoalaBeam, DLC_KoalaBeam_Holo, DLC_GoldenGun,
           DLC_GatlingGun, DLC_Sushi, Key, ChinaHead, ChinaHip, Fish);

}  // namespace game
