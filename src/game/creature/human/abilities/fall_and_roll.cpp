/*
 * Two abilities of the human body, each saying when it may start and when it is over. FallAbility
 * takes over once the body is off the ground and sinking, and tracks its fastest descent to choose
 * between a plain end and a hard landing. RollAbility starts from a button on the ground, drives
 * the body forward and ends early if the ground is lost.
 */
#include "engine/content/describe.h"
#include "engine/physics/rigidbody.h"
#include "game/creature/human/third_person_ability.h"

namespace game {

/// The way down, and the landing.
class FallAbility : public ThirdPersonAbility {
public:
    static void Describe(Fields<FallAbility>& f) {
        f.Field("m_VerticalSpeedToHardLand", &FallAbility::m_VerticalSpeedToHardLand);
        f.Field("m_HardLandState", &FallAbility::m_HardLandState);
        f.Field("hardLanded", &FallAbility::hardLanded);
    }

    FallAbility() {
        m_EnterState = "Air.Falling";
        m_TransitionDuration = 0.3f;
        m_FinishOnAnimationEnd = true;
        m_UseRootMotion = false;
    }

    // A body still rising is refused, which leaves the way up to the jump.
    bool TryEnterAbility() override { return !m_Engine->isGrounded && Body().Velocity().y < 0; }

    bool TryExitAbility() override {
        // A fast fall can be stopped by the ground before the short ray has found it.
        landingSpeed = std::min(landingSpeed, Body().Velocity().y);
        // Once the hard landing has begun this refuses to exit, so the state and the event start
        // once per fall, and the end must come from outside this method.
        if (!m_Engine->isGrounded || isHardLand) return false;
        // Speeds are negative downwards. A fall that reached -9 ends here; one that reached -15 is
        // below -13 and goes on to the hard landing.
        if (landingSpeed > m_VerticalSpeedToHardLand) return true;
        SetState(m_HardLandState, 0.05f);
        isHardLand = m_UseRootMotion = true;
        hardLanded.Invoke();
        return false;
    }

    void OnExitAbility() override {
        ThirdPersonAbility::OnExitAbility();
        isHardLand = m_UseRootMotion = false;
        // Otherwise the next short drop would be judged by this fall's speed.
        landingSpeed = 0;
    }

private:
    float m_VerticalSpeedToHardLand = -13;
    std::string m_HardLandState = "Air.Hard Landing";
    Event<> hardLanded;
    bool isHardLand = false;
    float landingSpeed = 0;
};

REGISTER_TYPE(FallAbility);

/// A forward roll, at half the body's height.
class RollAbility : public ThirdPersonAbility {
public:
    static void Describe(Fields<RollAbility>& f) {
        f.Field("speedOnRolling", &RollAbility::speedOnRolling);
        f.Field("m_InputName", &RollAbility::m_InputName);
    }

    RollAbility() {
        m_EnterState = "Roll";
        m_FinishOnAnimationEnd = true;
        m_UseRootMotion = false;
    }

    bool TryEnterAbility() override { return Controls().GetButtonDown(m_InputName) && m_Engine->isGrounded; }
    bool TryExitAbility() override { return !m_Engine->isGrounded; }

    void OnEnterAbility() override {
        ThirdPersonAbility::OnEnterAbility();
        // Must be paired with the ScaleCapsule(1) on exit, or the body stays at half height.
        m_Engine->ScaleCapsule(0.5f);
        FaceInput();
    }

    void FixedUpdateAbility() override {
        const Vec3 velocity = Flat(Owner().Forward()) * speedOnRolling;
        // Keeps the vertical speed, so gravity still acts during the roll. When the way is blocked
        // the velocity is left as it is.
        if (FreeOnMove(velocity)) Body().SetVelocity(velocity + kUp * Body().Velocity().y);
    }

    void OnExitAbility() override {
        ThirdPersonAbility::OnExitAbility();
        m_Engine->ScaleCapsule(1);
    }

private:
    float speedOnRolling = 8;
    std::string m_InputName = "Fire3";
};

REGISTER_TYPE(RollAbility);

}  // namespace game
