/*
 * Copies one attack from the enemy's data row at waking, then turns each particle collision into
 * damage to the creature or a plain impact effect.
 */
#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "game/combat/damage/damage_manager.h"
#include "game/combat/effects/effect_manager.h"
#include "game/shell/data/data_asset_manager.h"

namespace game {

/// Beside a particle system that reports its hits: each particle carries one of an enemy's attacks.
class EnemyAttackParticle : public Behaviour {
public:
    static void Describe(Fields<EnemyAttackParticle>& f) {
        f.Field("enemyType", &EnemyAttackParticle::enemyType);
        f.Field("attackIndex", &EnemyAttackParticle::attackIndex);
    }

private:
    void Awake() override {
        // Needs enemyType and attackIndex already loaded, and an index within the row's attack
        // list.
        attack = DataAssetManager::EnemyData().EnemyList[enemyType].EnemyAttackList.at(attackIndex);
    }

    // A tagged object without a collider counts as scenery. Damage is given the emitter's
    // position, not the point of impact.
    void OnParticleCollision(Object& other) override {
        const Ref<Collider> collider = other.HasTag("DHitBox") ? other.GetComponent<Collider>() : nullptr;
        if (!collider) return EffectManager::EffectPlay(attack.effectType, other.Position());
        DamageManager::DamageFromEnemy(*collider, attack, Owner().Position());
    }

    EnemyType enemyType = EnemyType::Other;
    int attackIndex = 0;
    EnemyAttack attack;
};

REGISTER_TYPE(EnemyAttackParticle);

}  // namespace game
