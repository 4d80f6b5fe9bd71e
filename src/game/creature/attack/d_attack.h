#pragma once

#include "game/creature/creature_types.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// What the creature does with Attack when it has no weapon.
class DAttack : public UpdateFromEx {
public:
    static void Describe(Fields<DAttack>& f);

    void GetButtonDown_Attack();
    /// Also when the attack is cut short, by a jump or by anything else.
    void GetButtonUp_Attack(bool isJump);

    /// Shows of the attack's animation, which `FootAttackState` sets off by position.
    std::vector<Event<>> EffectEventList;

private:
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::Brambok); }

    Ref<Collider> InAttackCollider;  // on for as long as Attack is held
};

}  // namespace game
