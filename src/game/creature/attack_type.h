#pragma once

#include "engine/core/named_enum.h"

namespace game {

/// Selects a row of the creature's attack table.
NAMED_ENUM(DAttackType, Other, Foot, Beam, Beam_Big, Car_Tackle, Human_Tackle, Horse_Tackle, Horse_Attack,
           DLC_ChainSaw, Truck_Tackle, DesertEagle, AK47, FishWater, Grenade, RabbitGun, SubMachineGun,
           RoboGun, PunchRuch, PunchFinish, Katana, LightSaber, Revolver, P01, GLA01, GAT01, SG01, FT01,
           DMR01, SMG02, LMG01, Rocketpods, EG01, Car_Tackle_Future, Shot1, Shot2, Dragon, DLC_KoalaBeam,
           DLC_KoalaBeam_Holo, DLC_GoldenGun, DLC_GatlingGun, DLC_Sushi);

}  // namespace game
