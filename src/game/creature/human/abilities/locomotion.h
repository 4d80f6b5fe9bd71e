#pragma once

#include "game/creature/human/third_person_ability.h"

namespace game {

/// Walking, running and turning on the ground. It steers, and the clips' root motion does the rest.
class Locomotion : public ThirdPersonAbility {
public:
    static void Describe(Fields<Locomotion>& f);
    Locomotion();

    bool TryEnterAbility() override { return m_Engine->isGrounded; }
    bool TryExitAbility() override { return !m_Engine->isGrounded; }
    void FixedUpdateAbility() override;

private:
    // Degrees a second, for each radian still to turn.
    float m_StationaryTurnSpeed = 180;
    float m_MovingTurnSpeed = 360;
    float m_TurnAmount = 0;
    float m_ForwardAmount = 0;
};

}  // namespace game
