#include "game/creature/human/climbing/climbing_ability.h"

#include "engine/content/describe.h"
#include "game/creature/human/climbing/climb_ik.h"

namespace game {
namespace {

constexpr float kStickPush = 0.5f;
constexpr float kStickLean = 0.2f;
constexpr float kHurryTime = 0.5f;  // seconds of double speed after a press of the jump button
constexpr float kFootSpread = 0.25f;
constexpr int kStepsOfMemory = 5;

// A thumb on a stick never gives exactly 0.
bool IsCentred(float axis) {
    return std::abs(axis) < kStickLean;
}

}  // namespace

REGISTER_TYPE(ClimbingAbility);

void ClimbingAbility::Describe(Fields<ClimbingAbility>& f) {
    f.Field("m_DropInput", &ClimbingAbility::m_DropInput);
    f.Field("m_JumpInput", &ClimbingAbility::m_JumpInput);
    f.Field("m_HopUpMotionMultiplier", &ClimbingAbility::m_HopUpMotionMultiplier);
    f.Field("m_SideJumpMultiplier", &ClimbingAbility::m_SideJumpMultiplier);
    f.Field("m_BackJumpMultiplier", &ClimbingAbility::m_BackJumpMultiplier);
    f.Field("m_SideCapsuleRadius", &ClimbingAbility::m_SideCapsuleRadius);
    f.Field("m_SideCapsuleHeight", &ClimbingAbility::m_SideCapsuleHeight);
    f.Field("m_SideMaxDistanceToCast", &ClimbingAbility::m_SideMaxDistanceToCast);
    f.Field("m_SideDistanceFromCharacter", &ClimbingAbility::m_SideDistanceFromCharacter);
    f.Field("m_CharacterOffsetOnSide", &ClimbingAbility::m_CharacterOffsetOnSide);
    f.Field("m_TimeToTurnLedge", &ClimbingAbility::m_TimeToTurnLedge);
    f.Watch("CurrentLedgeTransform", &ClimbingAbility::m_CurrentLedgeTransform);
    f.Watch("m_SideAdjustment", &ClimbingAbility::m_SideAdjustment);
}

ClimbingAbility::ClimbingAbility() {
    m_EnterState = "Climb.Brace From Down";
    m_TransitionDuration = 0.2f;
    m_UseRotationRootMotion = m_UseVerticalRootMotion = m_UpdateCastByVerticalSpeed = true;
    m_ClimbableMask = {0xC0000};
    triggers = Triggers::Collide;
    m_VerticalLinecastStartPoint = 1.8f;
    m_VerticalLinecastEndPoint = 1.1f;
    m_CastCapsuleRadius = 0.1f;
    m_Iterations = 25;
    m_VerticalDeltaFromLedge = 1.5f;
}

void ClimbingAbility::Awake() {
    ThirdPersonAbstractClimbing::Awake();
    m_ClimbIK = Owner().GetComponentsInChildren<ClimbIK>(Search::IncludeInactive);
}

bool ClimbingAbility::TryEnterAbility() {
    if (m_Engine->isGrounded || !CanTakeOver() || !HasFoundLedge(false)) return false;
    WallOnFeet();
    return true;
}

void ClimbingAbility::WallOnFeet() {
    const float radius = m_CastCapsuleRadius;
    const Vec3 heels = Owner().Position() - Owner().Forward() * (2 * radius);
    const auto touches = [&](float side) {
        return Physics::SphereCast(heels + Owner().Right() * side, radius, Flat(frontHit.point - heels),
                                   2 * radius + m_MaxDistanceToFindLedge + 0.5f, m_Engine->GroundMask())
            .has_value();
    };
    const bool right = touches(kFootSpread);
    if (right == touches(-kFootSpread)) bWallOnFoot = right;
}

std::string ClimbingAbility::GetEnterState() const {
    if (!bWallOnFoot) return m_BeginHangStateName;
    return topHit.point.y < Owner().Position().y + m_VerticalDeltaFromLedge ? m_BraceFromTopStateName
                                                                            : m_EnterState;
}

void ClimbingAbility::OnEnterAbility() {
    m_FinishOnAnimationEnd = lostLedge = m_SideAdjustment = false;
    m_RootMotionMultiplier = kOne;
    startState = GetEnterState();
    hold = bWallOnFoot ? ClimbType::Braced : ClimbType::Hang;
    SetOnHang(!bWallOnFoot);
    m_CurrentLedgeTransform = frontHit.object;
    m_AnimatorManager->SetHorizontalParameter(0, 0.0f);

    // Caught at its very end, the hands go to the side where there is more of it.
    const Vec3 feet = HangPosition({frontHit, topHit});
    const bool right = CanClimbSide(1, false, feet);
    if (right != CanClimbSide(-1, false, feet))
        frontHit.point += Cross(frontHit.normal, kUp) * (right ? 0.5f : -0.5f) * m_CharacterOffsetOnSide;
    ThirdPersonAbstractClimbing::OnEnterAbility();
}

void ClimbingAbility::OnExitAbility() {
    m_FinishOnAnimationEnd = m_SideAdjustment = false;
    SetOnHang(false);
    ThirdPersonAbstractClimbing::OnExitAbility();
}

void ClimbingAbility::FixedUpdateAbility() {
    if (m_Engine->IsCoroutinePlaying()) return;
    if (IsLeaving()) {
        const bool reachedAnother = m_CurrentStatePlaying == m_HopUpStateName && HasFoundLedge(true) &&
                                    frontHit.object != m_CurrentLedgeTransform;
        if (!reachedAnother) return;
        WallOnFeet();
        return OnEnterAbility();
    }
    RideLedge();
    // It may have gone with its building.
    lostLedge = !HasFoundLedge(true);
    if (lostLedge) return;
    KeepHold();
    InputControl();
}

void ClimbingAbility::KeepHold() {
    m_CurrentLedgeTransform = frontHit.object;
    WallOnFeet();
    if (m_CurrentStatePlaying != startState) {
        MatchHoldToFeet();
    } else if (m_AnimatorManager->HasFinishedAnimation(startState)) {
        SetOnHang(hold == ClimbType::Hang);
        SetState(hold == ClimbType::Braced ? m_BracedHangStateName : m_HangStateName, 0.05f);
    }
    UpdateCharacterPos();
}

void ClimbingAbility::MatchHoldToFeet() {
    if (bWallOnFoot == (hold == ClimbType::Braced)) return;
    hold = bWallOnFoot ? ClimbType::Braced : ClimbType::Hang;
    startState = bWallOnFoot ? m_HangToBracedStateName : m_BracedToHangStateName;
    SetState(startState);
}

void ClimbingAbility::UpdateCharacterPos() {
    ThirdPersonAbstractClimbing::UpdateCharacterPos();
    RunIK();
}

// A skeleton that is not shown is not posed either.
void ClimbingAbility::RunIK() {
    for (const Ref<ClimbIK>& ik : m_ClimbIK) {
        if (ik->Owner().IsActive()) ik->RunIK(topHit, m_ClimbableMask);
    }
}

void ClimbingAbility::SetOnHang(bool onHang) {
    for (const Ref<ClimbIK>& ik : m_ClimbIK) ik->onHang = onHang;
}

void ClimbingAbility::RideLedge() {
    if (!m_CurrentLedgeTransform) return;
    const Vec3 position = m_CurrentLedgeTransform->Position();
    if (m_LastLedgeTransform == m_CurrentLedgeTransform &&
        Time::Now() - m_LastTime < kStepsOfMemory * Time::FixedStep())
        Owner().Translate(position - m_LedgeLastPosition, Space::World);
    m_LastLedgeTransform = m_CurrentLedgeTransform;
    m_LedgeLastPosition = position;
    m_LastTime = Time::Now();
}

void ClimbingAbility::InputControl() {
    const bool jump = Controls().GetButtonDown(m_JumpInput);
    if (jump) m_MultiplierLastTime = Time::Now();
    m_MoveMultiplier = Time::Now() - m_MultiplierLastTime < kHurryTime ? 2 : 1;
    if (m_CurrentStatePlaying == startState) return;

    const float horizontal = Controls().HorizontalInput();
    const float vertical = Controls().VerticalInput();
    if (Controls().GetButtonDown(m_DropInput))
        return Leave(bWallOnFoot ? m_DropBracedStateName : m_DropHangStateName);
    if (vertical > kStickPush && IsCentred(horizontal)) {
        if (FreeAboveLedge()) {
            Capsule().SetEnabled(false);
            return Leave(bWallOnFoot ? m_BracedClimbUpStateName : m_HangClimbUpStateName);
        }
        if (bWallOnFoot && jump) return Leave(m_HopUpStateName, m_HopUpMotionMultiplier);
    }
    if (jump && m_CurrentStatePlaying == m_BracedLookStateName && !IsCentred(horizontal) &&
        IsCentred(vertical))
        return Leave(horizontal > 0 ? "Climb.Jump Right" : "Climb.Jump Left", m_SideJumpMultiplier);
    if (jump && vertical < -kStickPush && IsCentred(horizontal))
        return Leave(m_JumpBackStateName, m_BackJumpMultiplier);

    m_AnimatorManager->SetForwardParameter(vertical);
    MoveSideways(horizontal);
}

void ClimbingAbility::Leave(const std::string& state, Vec3 motionMultiplier) {
    SetState(state);
    m_RootMotionMultiplier = motionMultiplier;
    m_FinishOnAnimationEnd = true;
}

}  // namespace game
