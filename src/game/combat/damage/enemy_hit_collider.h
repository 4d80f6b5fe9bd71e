#pragma once

#include "game/combat/damage/hit_collider.h"
#include "game/shell/data/enemy_data.h"

namespace game {

/// An enemy's melee trigger, which hits each thing once for every time it is switched on.
class EnemyHitCollider : public HitCollider {
public:
    static void Describe(Fields<EnemyHitCollider>& f);

    void Disable() override;
    void Enable() override;

private:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

    EnemyType enemyType = EnemyType::Other;
    int attackIndex = 0;  // in that enemy's row of the table
    EnemyAttack eAttack;
    std::vector<Ref<Object>> AttackedObjects;
};

/// An enemy's trigger that hurts on touch, and again and again if its attack has an interval.
class EnemyHitColliderSpecial : public UpdateFromEx {
public:
    static void Describe(Fields<EnemyHitColliderSpecial>& f);

    bool IsActive = true;

protected:
    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    EnemyAttack eAttack;

private:
    EnemyType enemyType = EnemyType::Other;
    int attackIndex = 0;
};

}  // namespace game
