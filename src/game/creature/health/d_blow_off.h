#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// Throws the creature through the air, limp.
class DBlowOff : public UpdateFromEx {
public:
    static void Describe(Fields<DBlowOff>& f);

    /// Up and away from `hitPos`. Only a creature on all fours, or one already limp, is thrown.
    void BlowOff(Vec3 hitPos);

private:
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::BrambokStatic); }
    void OnTriggerEnter(Collider& other) override;
    Routine Throw(Vec3 hitPos);

    float invincibleTime = 1;  // seconds between two throws
    float lastBlowOffTime = 0;
};

}  // namespace game
