#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/creature/human/animator_manager.h"
#include "game/creature/human/third_person_engine.h"
#include "game/creature/human/tp_player_input.h"

namespace game {

/// One thing that the upright body can be doing. Its `ThirdPersonEngine` makes every call.
class ThirdPersonAbility : public Behaviour {
public:
    static void Describe(Fields<ThirdPersonAbility>& f);

    /// Each frame while active.
    virtual void UpdateAbility() {}
    /// Each frame.
    virtual void UpdateMe() {}
    /// Each physics step: asks to start or to stop.
    virtual void FixedUpdateMe();
    virtual bool TryEnterAbility() { return false; }
    virtual void OnEnterAbility();
    virtual void FixedUpdateAbility() {}
    virtual bool TryExitAbility() { return false; }
    virtual void OnExitAbility();
    virtual std::string GetEnterState() const { return m_EnterState; }

    bool Active() const { return active; }
    bool MayInterrupt(ThirdPersonAbility& other) const;
    Vec3 RootMotionMultiplier() const { return m_RootMotionMultiplier; }
    bool UseRootMotion() const { return m_UseRootMotion; }
    bool UseRotationRootMotion() const { return m_UseRotationRootMotion; }
    bool UseVerticalRootMotion() const { return m_UseVerticalRootMotion; }

    static Quat GetRotationFromDirection(Vec3 dir, float yawOffset = 0);

protected:
    void Awake() override;

    /// Whether asking to start would be granted. It spares a search whose answer could not be used.
    bool CanTakeOver() const {
        return !m_Engine->ActiveAbility() || MayInterrupt(*m_Engine->ActiveAbility());
    }
    /// Fades to the state, unless it is the one that this ability last set.
    void SetState(const std::string& newState, float transitionDuration = 0.1f);
    /// Whether no wall is close in that direction; the faster the body moves, the further it looks.
    bool FreeOnMove(Vec3 direction) const;
    bool FreeOnMove() const;
    /// Turns at once to where the stick points. False while the stick rests.
    bool FaceInput();

    tpPlayerInput& Controls() const { return m_Engine->InputController(); }
    Rigidbody& Body() const { return *m_Engine->m_Rigidbody; }
    CapsuleCollider& Capsule() const { return *m_Engine->m_Capsule; }

    std::string m_EnterState;
    float m_TransitionDuration = 0.1f;
    Vec3 m_RootMotionMultiplier = kOne;  // by world axis
    bool m_FinishOnAnimationEnd = false;
    bool m_UseRootMotion = true;
    bool m_UseRotationRootMotion = false;
    bool m_UseVerticalRootMotion = false;

    Ref<ThirdPersonEngine> m_Engine;
    Ref<AnimatorManager> m_AnimatorManager;
    std::string m_CurrentStatePlaying;

private:
    bool NoWallAlong(Vec3 direction, float steepestNormal) const;

    std::vector<Ref<ThirdPersonAbility>> IgnoreAbilities;  // those that this one may interrupt
    Event<> OnEnterAbilityEvent, OnExitAbilityEvent;
    bool active = false;
};

}  // namespace game
