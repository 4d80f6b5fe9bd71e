/*
 * Passes trigger contacts to the damage manager in two ways. One collider remembers whom it has
 * struck until it is next enabled, so a single swing can't hurt the same target twice. The other
 * keeps the collider it is hurting, which marks the first hit of a contact and lets others ask
 * whether it is hitting.
 */
#include "game/creature/attack/d_hit_collider.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "game/combat/bosses/boss_deer.h"
#include "game/combat/damage/damage_manager.h"
#include "game/combat/damage/enemy_hit_box.h"
#include "game/combat/destructibles/object_has_health_bar.h"
#include "game/shell/data/data_asset_manager.h"

namespace game {

REGISTER_TYPE(DHitCollider);

void DHitCollider::Describe(Fields<DHitCollider>& f) {
    f.Field("dAttackType", &DHitCollider::dAttackType);
}

void DHitCollider::Enable() {
    HitCollider::Enable();
    AttackedObjects.clear();
    EnsureKinematicBody(Owner());
}

void DHitCollider::OnTriggerEnter(Collider& other) {
    if (!IsAlreadyAttacked(other.Owner())) DamageManager::DamageFromDeer(other, dAttackType, kZero);
}

bool DHitCollider::IsAlreadyAttacked(Object& target) {
    // When the boss checker accepts the target, it is never listed, so repeated contacts still
    // reach the damage manager.
    if (BossDeerHitChecker::Notify(target)) return false;
    // Objects with neither component aren't remembered either, and each contact with them is
    // passed on.
    if (!target.GetComponent<ObjectHasHealthBar>() && !target.GetComponent<EnemyHitBox>()) return false;
    if (std::ranges::count(AttackedObjects, Ref<Object>(target)) > 0) return true;
    AttackedObjects.emplace_back(target);
    return false;
}

REGISTER_TYPE(DHitColliderSpecial);

void DHitColliderSpecial::Describe(Fields<DHitColliderSpecial>& f) {
    f.Field("dAttackType", &DHitColliderSpecial::dAttackType);
    f.Field("IsActive", &DHitColliderSpecial::IsActive);
    f.Field("OnHit", &DHitColliderSpecial::OnHit);
}

void DHitColliderSpecial::Start() {
    EnsureKinematicBody(Owner());
    hasInterval = DataAssetManager::DeerAttackData().AttackList[dAttackType].DamageInterval > 0;
}

bool DHitColliderSpecial::IsHitting() const {
    // A collider can be destroyed without an exit call, so the reference alone doesn't prove
    // contact.
    return hittingCollider && hittingCollider->IsLive();
}

void DHitColliderSpecial::OnTriggerEnter(Collider& other) {
    if (!IsActive) return;
    if (!DamageManager::DamageFromDeer(other, dAttackType, other.ClosestPointOnBounds(Owner().Position())))
        return;
    // The event must come before the assignment, which would hide that this is the first hit.
    if (!hittingCollider) OnHit.Invoke();
    hittingCollider = other;
}

void DHitColliderSpecial::OnTriggerStay(Collider& other) {
    if (hasInterval) OnTriggerEnter(other);
}

}  // namespace game
