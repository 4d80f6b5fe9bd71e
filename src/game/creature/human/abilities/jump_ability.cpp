/*
 * Launches the human body upwards and lets the stick push it while in the air. UpdateMe remembers
 * a press until TryEnterAbility consumes it. OnEnterAbility sets the launch velocity and marks the
 * body as off the ground, and UpdateAbility adds the steering force.
 */
#include "game/creature/human/abilities/jump_ability.h"

#include "engine/content/describe.h"
#include "game/creature/brambok_manager.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/input/input_utility.h"

namespace game {

REGISTER_TYPE(JumpAbility);

void JumpAbility::Describe(Fields<JumpAbility>& f) {
    f.Field("jumpPower", &JumpAbility::jumpPower);
    f.Field("speedOnJump", &JumpAbility::speedOnJump);
    f.Field("force", &JumpAbility::force);
    f.Field("forceMode", &JumpAbility::forceMode);
}

JumpAbility::JumpAbility() {
    m_EnterState = "Air.Jump";
    m_FinishOnAnimationEnd = true;
    m_UseRootMotion = false;
}

void JumpAbility::UpdateMe() {
    // The same button confirms in the pause menu.
    if (!jumpRequested && Time::Delta() > 0) jumpRequested = InputUtility::GetButtonDown("Jump");
}

bool JumpAbility::TryEnterAbility() {
    // The exchange comes first so that the request is cleared even when the jump is refused; a
    // press in mid-air is not saved for the landing.
    return std::exchange(jumpRequested, false) && m_Engine->isGrounded &&
           BrambokManager::StateEquals(DSTATE::Human);
}

void JumpAbility::OnEnterAbility() {
    Vec3 velocity = Flat(Body().Velocity());
    // With no input, or no room ahead, the jump keeps the horizontal speed it had.
    if (FaceInput() && FreeOnMove(Owner().Forward() * speedOnJump))
        velocity = Owner().Forward() * speedOnJump;
    Body().SetVelocity(velocity + kUp * jumpPower);
    SoundManager::PlaySound(Sfx::Hop);
    m_Engine->groundCheckDistance = ThirdPersonEngine::kRisingGroundCheck;
    // TryExitAbility ends the jump as soon as the body is grounded, so a stale flag would end it
    // at takeoff.
    m_Engine->isGrounded = false;
    ThirdPersonAbility::OnEnterAbility();
}

void JumpAbility::UpdateAbility() {
    if (m_Engine->isGrounded) return;
    const Vec2 stick = InputUtility::LeftStick();
    const Object& view = Controls().View();
    // Full stick in a frame of 0.02 seconds gives 50000 * 0.02, a force of 1000.
    Body().AddForce((view.Forward() * stick.y + view.Right() * stick.x) * force * Time::Delta(), forceMode);
}

void JumpAbility::OnExitAbility() {
    ThirdPersonAbility::OnExitAbility();
    m_UseRootMotion = m_UseVerticalRootMotion = false;
}

}  // namespace game
