/*
 * Turns the stick's direction into a turn and a forward amount, rotates the body and hands both
 * amounts to the animator.
 */
#include "game/creature/human/abilities/locomotion.h"

#include "engine/content/describe.h"

namespace game {

REGISTER_TYPE(Locomotion);

void Locomotion::Describe(Fields<Locomotion>& f) {
    f.Field("m_StationaryTurnSpeed", &Locomotion::m_StationaryTurnSpeed);
    f.Field("m_MovingTurnSpeed", &Locomotion::m_MovingTurnSpeed);
}

Locomotion::Locomotion() {
    m_EnterState = "Grounded";
    m_TransitionDuration = 0.2f;
}

void Locomotion::FixedUpdateAbility() {
    const Vec3 input = Controls().RelativeInput();
    // In the body's own frame, z is ahead and x is to the right. The clamp keeps a diagonal from
    // exceeding full speed.
    const Vec3 move = Owner().InverseTransformDirection(ClampLength(input, 1));
    // A resting stick can come out as -0, which would read as straight behind.
    m_TurnAmount = input == kZero ? 0 : std::atan2(move.x, move.z);
    // A blocked way on the ground gives 0, so the body does not walk on the spot.
    m_ForwardAmount = FreeOnMove(input) || !m_Engine->isGrounded ? move.z : 0;

    // At half forward the rate is 270, so one radian left to turn gives 270 degrees a second.
    const float turnSpeed = Lerp(m_StationaryTurnSpeed, m_MovingTurnSpeed, m_ForwardAmount);
    Owner().Rotate({0, turnSpeed * m_TurnAmount * Time::Delta(), 0}, Space::World);
    m_AnimatorManager->SetForwardParameter(m_ForwardAmount, 0.1f);
    m_AnimatorManager->SetTurnParameter(m_TurnAmount, 0.1f);
}

}  // namespace game
