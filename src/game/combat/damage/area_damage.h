#pragma once

#include "game/creature/attack_type.h"
#include "game/game.h"

namespace game::AreaDamage {

/// Scenery and both kinds of hit box.
inline constexpr LayerMask layerMask{0xC0001};

/// An explosion: the attack's effect, and its damage once for each of the nearest colliders in the sphere.
void DamageFromDeer(DAttackType dAttackType, float radius, Vec3 position);

}  // namespace game::AreaDamage
