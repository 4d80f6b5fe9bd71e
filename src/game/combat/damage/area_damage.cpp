/*
 * Plays the attack's effect at a point, then hands the table's damage directly to the receivers
 * that a sphere query finds there, without passing through `DamageManager`.
 */
#include "game/combat/damage/area_damage.h"

#include "engine/physics/queries.h"
#include "game/combat/damage/enemy_hit_box.h"
#include "game/combat/destructibles/object_has_health_bar.h"
#include "game/combat/effects/effect_manager.h"
#include "game/shell/data/data_asset_manager.h"

namespace game::AreaDamage {

void DamageFromDeer(DAttackType dAttackType, float radius, Vec3 position) {
    constexpr size_t kMostColliders = 16;
    const DeerAttack& attack = DataAssetManager::DeerAttackData().AttackList[dAttackType];
    const auto damage = static_cast<float>(attack.Damage);
    EffectManager::EffectPlay(attack.effectType, position);

    std::vector<Ref<Collider>> caught = Physics::OverlapSphere(position, radius, layerMask);
    // The cap counts colliders, not targets: an enemy with three hit boxes among the 16 kept gets
    // three calls.
    if (caught.size() > kMostColliders) caught.resize(kMostColliders);
    for (const Ref<Collider>& collider : caught) {
        // A collider with both components is damaged only as an object. The hit box call below
        // passes an interval of 0.
        if (const auto object = collider->GetComponent<ObjectHasHealthBar>()) {
            object->GetDamage(damage);
        } else if (const auto hitBox = collider->GetComponent<EnemyHitBox>()) {
            hitBox->GetDamage(damage, attack.activateRagdoll);
        }
    }
}

}  // namespace game::AreaDamage
