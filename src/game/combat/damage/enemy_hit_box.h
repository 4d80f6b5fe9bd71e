#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace game {

class EnemyController;

/// Takes blows for the enemy above it. Its collider must be solid: attacks pass through triggers.
class EnemyHitBox : public UpdateFromEx {
public:
    static void Describe(Fields<EnemyHitBox>& f);

    Ref<EnemyController> EnemyControllerScript();
    Object& EnemyObject();
    /// False when the enemy refused the blow.
    virtual bool GetDamage(float damage, float interval, bool ragdoll);
    void GetDamage(float damage, bool ragdoll) { GetDamage(damage, 0, ragdoll); }

    /// Divides every blow on this part of the body.
    float Durability = 1;

protected:
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::EnemyHitBox); }

private:
    Ref<EnemyController> enemyController;
};

}  // namespace game
