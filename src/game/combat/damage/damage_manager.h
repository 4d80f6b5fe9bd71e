#pragma once

#include "game/creature/attack_type.h"
#include "game/game.h"

namespace engine {
class Rigidbody;
}

namespace game {

struct EnemyAttack;
struct HitData;

/// The one place where an attack meets what it hits. It keeps nothing: the receivers pace the blows.
namespace DamageManager {

/// An attack of the creature, with its push, effect and camera shake. A zero `hitPosition` stands for the
/// collider's point nearest to the creature. Says whether it did anything.
bool DamageFromDeer(Collider& other, DAttackType dAttackType, Vec3 hitPosition);
/// The damage alone. A destructible object takes it before an enemy's hit box does.
bool DamageFromDeer(Object& target, float damage, float damageInterval, bool activateRagdoll);
/// Says whether the collider is the creature's hit box, and took the blow.
bool DamageFromEnemy(Collider& collider, const EnemyAttack& eAttack, Vec3 from);

/// The golden gun and the giraffe make a civilian's head grow instead of hurting.
bool DLCAttckCheck(DAttackType dAttackType, Collider& other);
/// 0 swells the head, 1 lengthens the neck and 2 the chest.
bool HeadChange(Collider& other, int index);

/// Adds `direction` times `force` to the velocity, and a spin. The direction's length counts.
void BlowOff(Rigidbody& body, Vec3 direction, float force);
/// With the small force, if the object has a body of its own.
void BlowOff(Object& target, Vec3 direction);
/// Into the surface that a shot hit, if that has a body of its own.
void BlowOff(const HitData& hit, float force);
/// Throws the creature's ragdoll.
void BlowOff(Vec3 direction, float force);

}  // namespace DamageManager
}  // namespace game
