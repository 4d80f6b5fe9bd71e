#pragma once

#include "engine/core/named_enum.h"

namespace game {

/// Selects a row of the effect table. `None` has a row too, with neither particles nor sound.
NAMED_ENUM(EffectType, Foot, BlowOff_Car, HumanAttack, AntlersStuck, Explosion_S, Explosion_M, Explosion_L,
           EnemyAttack, CowSummon_Red, CowSummon_Blue, None, Explosion_Grenade, Ricochet_Normal,
           Ricochet_Rabbit, FlyEffect, Ricochet_Robo, PunchFinish, LightSaber, LightningExplosion, Shot1,
           Shot2, SheepSummon, Burger, SharkEat, DolphinFire);

}  // namespace game
