#pragma once

#include "game/creature/human/tp_player_input.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class Animator;
class CapsuleCollider;
class Rigidbody;
}  // namespace engine

namespace game {

class ThirdPersonAbility;

/// Moves the upright body: finds the ground, and lets one of the abilities beside it act at a time.
class ThirdPersonEngine : public UpdateFromEx {
public:
    static void Describe(Fields<ThirdPersonEngine>& f);

    Ref<ThirdPersonAbility> ActiveAbility() const { return m_ActiveAbility; }
    /// Granted when nothing is active, or when `ability` may interrupt what is.
    void OnEnterNewAbility(ThirdPersonAbility& ability);
    void OnExitActiveAbility(ThirdPersonAbility& ability);
    /// Drops whatever the body was doing, and leaves it standing in `ability`.
    void Restart(ThirdPersonAbility& ability);
    void ScaleCapsule(float scale);

    tpPlayerInput& InputController() const { return *m_InputController; }
    LayerMask GroundMask() const { return m_GroundMask; }
    float MaxAngleSlope() const { return m_MaxAngleSlope; }

    /// Runs a routine that carries the body somewhere, unless one is running.
    void StartPositioning(Routine routine);
    bool IsCoroutinePlaying() const { return positioning.IsRunning(); }

    /// The ground check only ever sets it: whatever leaves the ground on purpose clears it.
    bool isGrounded = false;
    Vec3 groundNormal = kUp;
    float groundCheckDistance = 0;  // the length of the ray in use

    Ref<Rigidbody> m_Rigidbody;
    Ref<Animator> m_Animator;
    Ref<CapsuleCollider> m_Capsule;

    static constexpr float kRisingGroundCheck = 0.01f;

private:
    void Awake() override;
    void UpdateMe() override;
    void FixedUpdateMe() override;
    void OnAnimatorMove() override;

    void CheckGround();
    void ApplyGravity();
    void EnableBehaviours(bool enabled);

    LayerMask m_GroundMask{0x1F4001};
    float m_GroundCheckDistance = 0.35f;
    float m_MaxAngleSlope = 45;
    bool m_ApplyExtraGravity = true;
    float m_GravityMultiplier = 2;
    float wallUp = 0.1f;  // metres a step that it scrambles forward on steep ground
    Event<> OnAnyAbilityEnters, OnAnyAbilityExits;
    std::vector<Ref<Behaviour>> m_BehavioursToDisable;  // while any ability is active

    Ref<ThirdPersonAbility> m_ActiveAbility;
    Ref<tpPlayerInput> m_InputController;
    std::vector<Ref<ThirdPersonAbility>> abilities;
    RoutineHandle positioning;
    float _capsuleOriginHeight = 0;
    Vec3 _capsuleOriginCenter;
    bool isDrivenExternally = false;  // another controller sees to its falling
};

}  // namespace game
