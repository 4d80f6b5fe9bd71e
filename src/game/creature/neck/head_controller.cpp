#include "game/creature/neck/head_controller.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "engine/physics/joints.h"
#include "game/creature/animal/animal.h"
#include "game/creature/animal/fenmark_input.h"
#include "game/creature/animal/look_at.h"
#include "game/creature/animal/steps_manager.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/neck/gravity_controller.h"
#include "game/creature/neck/ray_controller.h"
#include "game/creature/touch/touch_button_manager.h"
#include "game/shell/data/data_asset_manager.h"
#include "game/shell/scenes/time_scale_manager.h"
#include "kits/puppet/puppet.h"

namespace game {

REGISTER_TYPE(HeadController);

void HeadController::Describe(Fields<HeadController>& f) {
    f.Required("headTransform", &HeadController::headTransform);
    f.Required("neckTransform", &HeadController::neckTransform);
    f.Required("pelvisTransform", &HeadController::pelvisTransform);
    f.Required("spring", &HeadController::spring);
    f.Required("stuckPosiObj_original", &HeadController::stuckPosiObj_original);
    f.Field("target_long", &HeadController::target_long);
    f.Field("springPower", &HeadController::springPower);
    f.Field("neckSpeed", &HeadController::neckSpeed);
    f.Field("animSpeed_back", &HeadController::animSpeed_back);
    f.Field("animSpeed_front", &HeadController::animSpeed_front);
    f.Field("backAnimBuffer", &HeadController::backAnimBuffer);
    f.Field("frontAnimBuffer", &HeadController::frontAnimBuffer);
    f.Field("lookBuffer", &HeadController::lookBuffer);
    f.Field("headBackEase", &HeadController::headBackEase);
    f.Field("headStuckRotationBuffer", &HeadController::headStuckRotationBuffer);
    f.Field("headStuckPosiBuffer", &HeadController::headStuckPosiBuffer);
    f.Field("antlerReach", &HeadController::antlerReach);
    f.Field("launched", &HeadController::launched);
    f.Field("stoodUp", &HeadController::stoodUp);
    f.Watch("IsStuck", &HeadController::IsStuck);
    f.Watch("currentStuckPosiObj", &HeadController::currentStuckPosiObj);
}

void HeadController::Awake() {
    SetUpdateOrder(ApplicationUpdateOrder::HeadController);
    FindParts();
    const BrambokManager& creature = *BrambokManager::Instance();
    puppet = creature.BrambokPuppet;
    puppetPelvisTransform = creature.BrambokPuppetPelvisRigidbody->Owner();
    headParent = headTransform->Parent();
    headPosi_original = headTransform->LocalPosition();
    headRota_original = headTransform->LocalRotation();
}

void HeadController::FindParts() {
    rig = GetComponent<Rigidbody>();
    animal = GetComponent<Animal>();
    animator = GetComponent<Animator>();
    animalInput = GetComponent<FenmarkInput>();
    stepsManager = GetComponent<StepsManager>();
    RayCTRL = GetComponent<RayController>();
}

void HeadController::UpdateMe() {
    UpdateSpring();
    // A pause holds the body still; it is the pause's to let go of.
    if (TimeScaleManager::TimeScale() != 0) rig->SetKinematic(!CanHeadLong());
    stepsManager->SetEnabled(BrambokManager::StateEquals(DSTATE::Normal));
}

void HeadController::FixedUpdateMe() {
    if (isStuck) FollowMarker();
}

bool HeadController::CanHeadLong() {
    return BrambokManager::StateEquals(DSTATE::Normal) || BrambokManager::StateEquals(DSTATE::Ragdoll);
}

Rigidbody& HeadController::PevilsRig() {
    return *BrambokManager::Instance()->BrambokPuppetPelvisRigidbody;
}

void HeadController::GetButtonDown_Jump() {
    if (isStuck) {
        AntlersLeave();
        if (const auto touch = TouchButtonManager::Instance()) touch->FinishNeck();
        return;
    }
    if (BrambokManager::StateEquals(DSTATE::Ragdoll)) DisactivateRagDoll();
    animal->SetJump();
}

void HeadController::ActivateRagDoll(bool isDead) {
    ModifyPuppetPelvisPosition_WithPuppetCheck();
    puppet->SetMappingWeight(1);
    puppet->SetState(PuppetState::Dead);
    animal->SetJump();
    DisactivateBrambokMode();
    if (!isDead) BrambokManager::Instance()->CurrentSTATE.SetValueIfNotEqual(DSTATE::Ragdoll);

    rig->SetUseGravity(false);
    // A head that is out on its neck has no place on the body to go back to.
    if (headTransform->Parent() == headParent) headTransform->SetLocalPosition(headPosi_original);
    SetSelfControl(false);
    if (const auto touch = TouchButtonManager::Instance()) touch->ButtonSetActiove_Ragdoll(true);
}

void HeadController::DisactivateRagDoll() {
    puppet->SetMappingWeight(DataAssetManager::Constant().NormalMappingWeight);
    BrambokManager::Instance()->CurrentSTATE.SetValueIfNotEqual(DSTATE::Normal);
    ModifyCharacterPosition();
    puppet->SetState(PuppetState::Alive);
    if (const auto touch = TouchButtonManager::Instance()) touch->ButtonSetActiove_Ragdoll(false);
    GetUpFinished();
    rig->SetVelocity(kZero);
    stoodUp.Invoke();
}

void HeadController::GetUpFinished() {
    AntlersLeave();  // being moved to another place stands the creature up with its antlers still in
    headMove_Return();
    ActivateBrambokMode();
    SetSelfControl(true);
    LookForward();
}

void HeadController::DisactivateBrambokMode() {
    SetBrambokMode(false);
    rig->SetConstraints(Freeze::Rotation());
}

void HeadController::SetBrambokMode(bool on) {
    // The creature's first state arrives as it wakes, which is before this does.
    if (!animal) FindParts();
    animalEnabled = on;
    animal->SetEnabled(on);
    animalInput->SetEnabled(on);
    animator->SetEnabled(on);
}

void HeadController::SetSelfControl(bool on) {
    GetComponent<LookAt>()->active = on;
    GetComponent<GravityController>()->SetEnabled(on);
}

void HeadController::ModifyPuppetPelvisPosition() {
    puppetPelvisTransform->SetPose(pelvisTransform->Position(), pelvisTransform->Rotation());
}

void HeadController::ModifyPuppetPelvisPosition_WithPuppetCheck() {
    if (puppet->State() == PuppetState::Alive) ModifyPuppetPelvisPosition();
}

void HeadController::ModifyCharacterPosition() {
    Owner().SetPose(puppetPelvisTransform->Position(), kNoRotation);
}

void HeadController::LookForward() {
    constexpr float kTurnTime = 0.4f;
    const Vec3 away = Owner().Position() - BrambokManager::Instance()->BrambokCamera->Owner().Position();
    Vec3 angles = Owner().EulerAngles();
    angles.y = ToEuler(LookRotation(away)).y;
    Tween::Rotate(Owner(), Euler(angles), kTurnTime);
}

void HeadController::TimeScaleChange(bool isZero) {
    Log("TimeScaleChange ; {}", isZero ? "True" : "False");
    if (BrambokManager::StateEquals(DSTATE::Ragdoll)) return GetButtonUp_Neck();
    if (!BrambokManager::StateIsNormalOrHuman()) return;

    BrambokManager::InPauseCollider(isZero);
    Owner().SetEulerAngles({0, Owner().EulerAngles().y, 0});
    if (isZero && TimeScaleManager::TimeScale() != 0) animalEnabled = animal->Enabled();
    animal->SetEnabled(!isZero && animalEnabled);
    rig->SetKinematic(isZero);
    animator->SetTrigger("Paused");
}

}  // namespace game
