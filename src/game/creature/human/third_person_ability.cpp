/*
 * The common life of all abilities of the upright body. In each physics step an idle ability asks
 * to start and an active one asks to stop, but the engine is told rather than the state changed
 * here. OnEnterAbility and OnExitAbility then do the switch and keep m_CurrentStatePlaying in step
 * with the animator, so overrides must call them. The rest are helpers for turning the body and
 * for looking out for walls.
 */
#include "game/creature/human/third_person_ability.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/physics/physics.h"

namespace game {

REGISTER_TYPE(ThirdPersonAbility);

void ThirdPersonAbility::Describe(Fields<ThirdPersonAbility>& f) {
    f.Field("IgnoreAbilities", &ThirdPersonAbility::IgnoreAbilities);
    f.Field("m_EnterState", &ThirdPersonAbility::m_EnterState);
    f.Field("m_TransitionDuration", &ThirdPersonAbility::m_TransitionDuration);
    f.Field("m_RootMotionMultiplier", &ThirdPersonAbility::m_RootMotionMultiplier);
    f.Field("m_FinishOnAnimationEnd", &ThirdPersonAbility::m_FinishOnAnimationEnd);
    f.Field("m_UseRootMotion", &ThirdPersonAbility::m_UseRootMotion);
    f.Field("m_UseRotationRootMotion", &ThirdPersonAbility::m_UseRotationRootMotion);
    f.Field("m_UseVerticalRootMotion", &ThirdPersonAbility::m_UseVerticalRootMotion);
    f.Field("OnEnterAbilityEvent", &ThirdPersonAbility::OnEnterAbilityEvent);
    f.Field("OnExitAbilityEvent", &ThirdPersonAbility::OnExitAbilityEvent);
    f.Watch("Active", &ThirdPersonAbility::active);
    f.Watch("m_CurrentStatePlaying", &ThirdPersonAbility::m_CurrentStatePlaying);
}

void ThirdPersonAbility::Awake() {
    m_Engine = GetComponent<ThirdPersonEngine>();
    m_AnimatorManager = GetComponent<AnimatorManager>();
}

void ThirdPersonAbility::FixedUpdateMe() {
    if (!active) {
        // A yes from TryEnterAbility is only a request, so an override may not take it that the
        // ability will run.
        if (TryEnterAbility()) m_Engine->OnEnterNewAbility(*this);
        return;
    }
    const bool finished =
        m_FinishOnAnimationEnd && m_AnimatorManager->HasFinishedAnimation(m_CurrentStatePlaying);
    // When the clip has ended, TryExitAbility is not asked at all, so it must not hold work that
    // has to happen on every exit.
    if (finished || TryExitAbility()) m_Engine->OnExitActiveAbility(*this);
}

void ThirdPersonAbility::OnEnterAbility() {
    OnEnterAbilityEvent.Invoke();
    active = true;
    SetState(GetEnterState(), m_TransitionDuration);
}

void ThirdPersonAbility::OnExitAbility() {
    OnExitAbilityEvent.Invoke();
    active = false;
    // Without this, entering again with the same state would look like no change to SetState, and
    // the clip would not start.
    m_CurrentStatePlaying.clear();
}

bool ThirdPersonAbility::MayInterrupt(ThirdPersonAbility& other) const {
    return std::ranges::count(IgnoreAbilities, Ref<ThirdPersonAbility>(other)) > 0;
}

void ThirdPersonAbility::SetState(const std::string& newState, float transitionDuration) {
    // This lets an ability name its state in every step without starting the fade over each time.
    if (newState == m_CurrentStatePlaying) return;
    m_AnimatorManager->SetAnimatorState(newState, transitionDuration);
    m_CurrentStatePlaying = newState;
}

Quat ThirdPersonAbility::GetRotationFromDirection(Vec3 dir, float yawOffset) {
    // Yaw is measured from the z axis towards x: a direction of (1, 0, 0) gives 90 degrees, and
    // with an offset of 180 the body faces the opposite way. The height of the direction is
    // ignored.
    return Euler(0, std::atan2(dir.x, dir.z) * kRadToDeg + yawOffset, 0);
}

bool ThirdPersonAbility::FaceInput() {
    const Vec3 input = Controls().RelativeInput();
    if (input == kZero) return false;
    Owner().SetRotation(GetRotationFromDirection(input));
    return true;
}

bool ThirdPersonAbility::FreeOnMove(Vec3 direction) const {
    // A surface's normal has the cosine of its slope as its y. With a limit of 45 degrees, a y of
    // 0.71 or less makes it a wall, and anything flatter is ground to walk up.
    return NoWallAlong(direction, std::cos(m_Engine->MaxAngleSlope() * kDegToRad));
}

bool ThirdPersonAbility::FreeOnMove() const {
    // Here the limit is fixed: 0.5 is the cosine of 60 degrees.
    return NoWallAlong(Owner().Forward(), 0.5f);
}

bool ThirdPersonAbility::NoWallAlong(Vec3 direction, float steepestNormal) const {
    constexpr float kNearest = 0.25f;
    if (direction == kZero) return true;
    const Vec3 feet = Owner().Position();
    const float radius = Capsule().Radius();
    // The reach grows with the square of the speed. At 5 m/s and a step of 0.02 s it is 25 * 0.02
    // + 0.25 = 0.75, and at rest 0.25.
    const float distance = SqrLength(Body().Velocity()) * Time::FixedStep() + kNearest;
    const auto hits =
        Physics::CapsuleCastAll(feet + kUp * (2 * radius), feet + kUp * (Capsule().Height() - radius),
                                radius / 2, direction, distance, m_Engine->GroundMask());
    return std::ranges::none_of(hits, [=](const RaycastHit& hit) {
        // All hits are looked at, not just the nearest, since the body's own parts or a gentle
        // slope may lie in front of a wall.
        return hit.normal.y <= steepestNormal && !hit.object->HasTag("Player");
    });
}

}  // namespace game
