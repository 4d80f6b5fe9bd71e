/*
 * Two triggers bring an enemy's attack to `DamageManager`, each with its own copy of the table
 * entry picked by `enemyType` and `attackIndex`. The melee one remembers whom it has struck until
 * it is next switched. The special one keeps no such list and leaves the pacing of repeated blows
 * to the receiver.
 */
#include "game/combat/damage/enemy_hit_collider.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "game/combat/damage/damage_manager.h"
#include "game/shell/data/data_asset_manager.h"

namespace game {
namespace {

const EnemyAttack& AttackOf(EnemyType enemyType, int attackIndex) {
    // Called from `Awake`, so an `attackIndex` outside the enemy's list shows up there and not at
    // the first blow.
    return DataAssetManager::EnemyData().EnemyList[enemyType].EnemyAttackList.at(attackIndex);
}

}  // namespace

REGISTER_TYPE(EnemyHitCollider);

void EnemyHitCollider::Describe(Fields<EnemyHitCollider>& f) {
    f.Field("enemyType", &EnemyHitCollider::enemyType);
    f.Field("attackIndex", &EnemyHitCollider::attackIndex);
}

void EnemyHitCollider::Awake() {
    eAttack = AttackOf(enemyType, attackIndex);
}

void EnemyHitCollider::Disable() {
    AttackedObjects.clear();
    HitCollider::Disable();
}

void EnemyHitCollider::Enable() {
    // Cleared here as well as in `Disable`, so a second `Enable` with no `Disable` between them
    // still starts a fresh blow.
    AttackedObjects.clear();
    HitCollider::Enable();
}

void EnemyHitCollider::OnTriggerEnter(Collider& other) {
    const Ref<Object> target = other.Owner();
    if (std::ranges::count(AttackedObjects, target) > 0) return;
    // Recorded by owner and before the damage is tried. An object with two colliders is struck
    // once, and a refused blow is not tried again in the same window.
    AttackedObjects.push_back(target);
    DamageManager::DamageFromEnemy(other, eAttack, Owner().Position());
}

REGISTER_TYPE(EnemyHitColliderSpecial);

void EnemyHitColliderSpecial::Describe(Fields<EnemyHitColliderSpecial>& f) {
    f.Field("enemyType", &EnemyHitColliderSpecial::enemyType);
    f.Field("attackIndex", &EnemyHitColliderSpecial::attackIndex);
    f.Field("IsActive", &EnemyHitColliderSpecial::IsActive);
}

void EnemyHitColliderSpecial::Awake() {
    SetUpdateOrder(ApplicationUpdateOrder::EnemyHitColliderSpecial);
    eAttack = AttackOf(enemyType, attackIndex);
}

void EnemyHitColliderSpecial::OnTriggerEnter(Collider& other) {
    if (IsActive) DamageManager::DamageFromEnemy(other, eAttack, Owner().Position());
}

void EnemyHitColliderSpecial::OnTriggerStay(Collider& other) {
    // The qualified name calls this class's own version, which checks `IsActive`, even if a
    // subclass overrides `OnTriggerEnter`.
    if (eAttack.DamageInterval > 0) EnemyHitColliderSpecial::OnTriggerEnter(other);
}

}  // namespace game
