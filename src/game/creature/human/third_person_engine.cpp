#include "game/creature/human/third_person_engine.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/physics/physics.h"
#include "game/creature/human/third_person_ability.h"
#include "game/creature/human/tp_player_input.h"
#include "game/shell/input/input_utility.h"

namespace game {
namespace {

constexpr float kRayHeight = 0.1f;
constexpr float kSteepNormal = 0.70710677f;
constexpr float kFastestFall = 50;
constexpr float kRisingSpeed = 2;
constexpr float kStepDown = 0.6f;  // metres: a deeper drop below the feet is a fall

bool IsExternalController(const std::unique_ptr<Component>& component) {
    return std::string_view(typeid(*component).name()).find("ExternalThirdPerson") != std::string_view::npos;
}

}  // namespace

REGISTER_TYPE(ThirdPersonEngine);

void ThirdPersonEngine::Describe(Fields<ThirdPersonEngine>& f) {
    f.Field("m_GroundMask", &ThirdPersonEngine::m_GroundMask);
    f.Field("m_GroundCheckDistance", &ThirdPersonEngine::m_GroundCheckDistance);
    f.Field("m_MaxAngleSlope", &ThirdPersonEngine::m_MaxAngleSlope);
    f.Field("m_ApplyExtraGravity", &ThirdPersonEngine::m_ApplyExtraGravity);
    f.Field("m_GravityMultiplier", &ThirdPersonEngine::m_GravityMultiplier);
    f.Field("wallUp", &ThirdPersonEngine::wallUp);
    f.Field("OnAnyAbilityEnters", &ThirdPersonEngine::OnAnyAbilityEnters);
    f.Field("OnAnyAbilityExits", &ThirdPersonEngine::OnAnyAbilityExits);
    f.Field("m_BehavioursToDisable", &ThirdPersonEngine::m_BehavioursToDisable);
    f.Watch("isGrounded", &ThirdPersonEngine::isGrounded);
    f.Watch("ActiveAbility", &ThirdPersonEngine::m_ActiveAbility);
}

void ThirdPersonEngine::Awake() {
    m_Rigidbody = GetComponent<Rigidbody>();
    m_Animator = GetComponent<Animator>();
    m_Capsule = GetComponent<CapsuleCollider>();
    m_InputController = GetComponent<tpPlayerInput>();
    _capsuleOriginHeight = m_Capsule->Height();
    _capsuleOriginCenter = m_Capsule->Center();
    groundCheckDistance = m_GroundCheckDistance;
    m_Rigidbody->SetConstraints(Freeze::Rotation());
    isDrivenExternally = std::ranges::any_of(Owner().Components(), IsExternalController);
    abilities = Owner().GetComponents<ThirdPersonAbility>();
}

void ThirdPersonEngine::UpdateMe() {
    if (m_ActiveAbility) m_ActiveAbility->UpdateAbility();
    for (const auto& ability : abilities) {
        if (ability->Enabled()) ability->UpdateMe();
    }
}

void ThirdPersonEngine::FixedUpdateMe() {
    CheckGround();
    if (!isDrivenExternally) ApplyGravity();
    if (m_ActiveAbility) m_ActiveAbility->FixedUpdateAbility();
    for (const auto& ability : abilities) {
        if (ability->Enabled()) ability->FixedUpdateMe();
    }
}

void ThirdPersonEngine::CheckGround() {
    Object& body = Owner();
    groundNormal = kUp;
    const Vec3 from = body.Position() + kUp * kRayHeight;
    const auto hit = Physics::Raycast(from, kDown, groundCheckDistance, m_GroundMask);
    if (!hit) {
        // Off a roof it falls, and lands; down a kerb it keeps walking.
        if (m_Rigidbody->Velocity().y < 0 &&
            !Physics::Raycast(from, kDown, kRayHeight + kStepDown, m_GroundMask))
            isGrounded = false;
        return;
    }

    const bool isSteep = hit->normal.y < kSteepNormal;
    body.SetEulerAngles({isSteep ? ToEuler(LookRotation(hit->normal)).x : 0, body.EulerAngles().y, 0});
    if (isSteep && std::abs(InputUtility::LeftStick().y) > 0.5f) body.Translate(kForward * wallUp);

    if (hit->normal.y <= std::cos(m_MaxAngleSlope * kDegToRad)) return;
    isGrounded = true;
    groundNormal = hit->normal;
}

void ThirdPersonEngine::ApplyGravity() {
    if (!m_Rigidbody->UsesGravity()) {
        groundCheckDistance = m_GroundCheckDistance;
        return;
    }
    const Vec3 velocity = m_Rigidbody->Velocity();
    if (isGrounded)
        return m_Rigidbody->SetVelocity({velocity.x, Clamp(velocity.y, -kFastestFall, 0), velocity.z});
    if (m_ApplyExtraGravity)
        m_Rigidbody->AddForce(kGravity * (m_GravityMultiplier - 1), ForceMode::Acceleration);
    groundCheckDistance = velocity.y < kRisingSpeed ? m_GroundCheckDistance : kRisingGroundCheck;
}

void ThirdPersonEngine::OnAnimatorMove() {
    if (!m_ActiveAbility || !m_ActiveAbility->UseRootMotion() || Time::Delta() <= 0) return;
    if (m_Rigidbody->IsKinematic()) return;
    Vec3 velocity = m_ActiveAbility->RootMotionMultiplier() * m_Animator->DeltaPosition() / Time::Delta();
    if (!m_ActiveAbility->UseVerticalRootMotion()) velocity.y = m_Rigidbody->Velocity().y;
    m_Rigidbody->SetVelocity(velocity);
    if (m_ActiveAbility->UseRotationRootMotion())
        Owner().SetRotation(Owner().Rotation() * m_Animator->DeltaRotation());
}

void ThirdPersonEngine::OnEnterNewAbility(ThirdPersonAbility& ability) {
    if (m_ActiveAbility && !ability.MayInterrupt(*m_ActiveAbility)) return;
    EnableBehaviours(false);
    OnAnyAbilityEnters.Invoke();
    if (m_ActiveAbility) m_ActiveAbility->OnExitAbility();
    m_ActiveAbility = ability;
    ability.OnEnterAbility();
}

void ThirdPersonEngine::OnExitActiveAbility(ThirdPersonAbility& ability) {
    if (m_ActiveAbility != Ref<ThirdPersonAbility>(ability)) return;
    ability.OnExitAbility();
    m_ActiveAbility = nullptr;
    EnableBehaviours(true);
    OnAnyAbilityExits.Invoke();
}

void ThirdPersonEngine::Restart(ThirdPersonAbility& ability) {
    positioning.Stop();
    isGrounded = true;
    groundCheckDistance = m_GroundCheckDistance;
    if (ability.Active()) return;
    if (m_ActiveAbility) OnExitActiveAbility(*m_ActiveAbility);
    OnEnterNewAbility(ability);
}

void ThirdPersonEngine::ScaleCapsule(float scale) {
    m_Capsule->SetCenter(_capsuleOriginCenter * scale);
    m_Capsule->SetHeight(_capsuleOriginHeight * scale);
}

void ThirdPersonEngine::StartPositioning(Routine routine) {
    if (!IsCoroutinePlaying()) positioning = StartRoutine(std::move(routine));
}

void ThirdPersonEngine::EnableBehaviours(bool enabled) {
    for (const auto& behaviour : m_BehavioursToDisable) {
        if (behaviour) behaviour->SetEnabled(enabled);
    }
}

}  // namespace game
