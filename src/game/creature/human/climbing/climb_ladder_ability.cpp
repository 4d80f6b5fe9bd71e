#include "game/creature/human/climbing/climb_ladder_ability.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/physics/physics.h"

namespace game {
namespace {

constexpr float kStickPush = 0.2f;

}  // namespace

REGISTER_TYPE(ClimbLadderAbility);

void ClimbLadderAbility::Describe(Fields<ClimbLadderAbility>& f) {
    f.Field("m_LadderMask", &ClimbLadderAbility::m_LadderMask);
    f.Field("m_LadderClimbUp", &ClimbLadderAbility::m_LadderClimbUp);
    f.Field("m_LadderJumpUp", &ClimbLadderAbility::m_LadderJumpUp);
    f.Field("m_OffsetFromLadder", &ClimbLadderAbility::m_OffsetFromLadder);
    f.Field("m_MaxDistanceToCast", &ClimbLadderAbility::m_MaxDistanceToCast);
    f.Field("transitionTimeToPosition", &ClimbLadderAbility::transitionTimeToPosition);
    f.Field("m_MultiplierOnJump", &ClimbLadderAbility::m_MultiplierOnJump);
    f.Field("m_EnterLadderInput", &ClimbLadderAbility::m_EnterLadderInput);
    f.Field("m_DropLadderInput", &ClimbLadderAbility::m_DropLadderInput);
}

ClimbLadderAbility::ClimbLadderAbility() {
    m_EnterState = "Climb.Ladder";
    m_TransitionDuration = 0.2f;
    m_FinishOnAnimationEnd = m_UseRotationRootMotion = m_UseVerticalRootMotion = true;
}

bool ClimbLadderAbility::FoundLadder() {
    const Vec3 forward = Owner().Forward();
    const Vec3 heels = Owner().Position() - forward * Capsule().Radius();
    const auto cast = [&](float height) {
        return Physics::Raycast(heels + kUp * height, forward, m_MaxDistanceToCast, m_LadderMask,
                                Triggers::Collide);
    };
    topHit = cast(Capsule().Height() - Capsule().Radius());
    bottomHit = cast(0);
    return topHit && bottomHit;
}

bool ClimbLadderAbility::TryEnterAbility() {
    if (m_Engine->isGrounded) bDropped = false;
    return !bDropped && FoundLadder() &&
           (Controls().GetButtonDown(m_EnterLadderInput) || !m_Engine->isGrounded);
}

void ClimbLadderAbility::OnEnterAbility() {
    ThirdPersonAbility::OnEnterAbility();
    ladder = bottomHit->collider;
    Body().SetUseGravity(false);
    Body().SetVelocity(kZero);
    m_AnimatorManager->SetForwardParameter(0, 0.0f);
    m_Engine->StartPositioning(SetPositionOnLadder());
}

Vec3 ClimbLadderAbility::PlaceOnLadder() const {
    const Vec3 forward = ladder->Owner().Forward();
    const Bounds bounds = ladder->WorldBounds();
    const Vec3 face = ladder->ClosestPoint(bounds.Center() - forward * Length(Flat(bounds.Size())));
    return Flat(face - forward * m_OffsetFromLadder) + kUp * Owner().Position().y;
}

Routine ClimbLadderAbility::SetPositionOnLadder() {
    const Vec3 from = Owner().Position();
    const Vec3 to = PlaceOnLadder();
    const Quat facing = GetRotationFromDirection(ladder->Owner().Forward());
    Capsule().SetEnabled(false);
    for (float done = 0; done < 1;) {
        done = Clamp01(done + Time::FixedStep() / transitionTimeToPosition);
        Owner().SetPose(Lerp(from, to, done), Lerp(Owner().Rotation(), facing, 0.1f));
        co_await PhysicsStep();
    }
    Owner().SetRotation(facing);
    Capsule().SetEnabled(true);
}

void ClimbLadderAbility::FixedUpdateAbility() {
    if (!IsOnRungs() || !ladder || m_Engine->IsCoroutinePlaying()) return;
    const float vertical = Controls().VerticalInput();
    const float horizontal = Controls().HorizontalInput();
    FoundLadder();
    if (topHit) {
        Owner().SetPosition(PlaceOnLadder());
        m_AnimatorManager->SetForwardParameter(vertical, 0.1f);
        m_AnimatorManager->SetHorizontalParameter(horizontal, 0.1f);
    } else if (bottomHit) {
        m_AnimatorManager->SetForwardParameter(Clamp(vertical, -1, 0), 0.05f);
        if (vertical > kStickPush) ClimbOffTheTop();
    } else {
        m_AnimatorManager->SetForwardParameter(Clamp01(vertical), 0.1f);
    }
    if (Approximately(vertical, 0) && std::abs(horizontal) > kStickPush &&
        Controls().GetButtonDown(m_EnterLadderInput))
        Leap(horizontal > 0 ? "Climb.Jump Right" : "Climb.Jump Left");
}

void ClimbLadderAbility::ClimbOffTheTop() {
    const Vec3 overhead = Owner().Position() + kUp * (Capsule().Height() + 0.5f);
    if (!Physics::SphereCast(overhead, 0.25f, Owner().Forward(), m_MaxDistanceToCast,
                             m_Engine->GroundMask())) {
        SetState(m_LadderClimbUp);
        Capsule().SetEnabled(false);
    } else if (Controls().GetButtonDown(m_EnterLadderInput)) {
        Leap(m_LadderJumpUp);
    }
}

void ClimbLadderAbility::Leap(const std::string& state) {
    SetState(state);
    m_RootMotionMultiplier = m_MultiplierOnJump;
}

bool ClimbLadderAbility::TryExitAbility() {
    // Cleared for the ground check to set again, so that it means that the ground is there now.
    const bool isGrounded = std::exchange(m_Engine->isGrounded, false);
    if (!IsOnRungs()) return false;
    bDropped = Controls().GetButtonDown(m_DropLadderInput);
    if (bDropped || !ladder || !ladder->IsLive()) return true;
    m_Engine->isGrounded = isGrounded && Controls().VerticalInput() < -kStickPush;
    return m_Engine->isGrounded;
}

void ClimbLadderAbility::OnExitAbility() {
    ThirdPersonAbility::OnExitAbility();
    Body().SetUseGravity(true);
    Capsule().SetEnabled(true);
    m_RootMotionMultiplier = kOne;
}

void ClimbLadderAbility::OnAnimatorIK(int) {
    if (!Active() || !Approximately(Controls().VerticalInput(), 0)) return;
    const float horizontal = Controls().HorizontalInput();
    IkGoals& goals = m_Engine->m_Animator->IK();
    goals.lookAtPosition = Owner().Position() + kUp * 1.5f + Owner().Right() * horizontal;
    goals.lookAtWeight = std::abs(horizontal) * 0.5f;
}

}  // namespace game
