// The stretch, from the press to the head's return.

#include "engine/graphics/camera.h"
#include "engine/physics/joints.h"
#include "game/combat/effects/effect_manager.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/d_input_manager.h"
#include "game/creature/neck/head_controller.h"
#include "game/creature/neck/ray_controller.h"
#include "game/creature/skins/d_bread.h"

namespace game {
namespace {

// The spring's strength while the antlers are in.
constexpr float kFirstPull = 600;
constexpr float kPullPerSecond = 800;
constexpr float kHardestPull = 15000;

constexpr Vec3 kNeckAtRest{0, 0, 6.237f};

bool IsThere(Ref<Object> marker) {
    return marker && marker->IsActive();
}

}  // namespace

void HeadController::GetButtonDown_Neck() {
    if (isStuck || DBread::DeerIsBread() || !RayCTRL->IsStickable()) return;
    AntlersStuck(RayCTRL->StickPosition(), *RayCTRL->StickObj());
}

void HeadController::GetButtonUp_Neck() {
    isStuck ? AntlersLeave() : headMove_Return();
}

void HeadController::AntlersStuck(Vec3 stuckPosi, Object& target, bool) {
    if (isStuck || !CanHeadLong()) return;
    if (currentStuckPosiObj) headMove_Return();  // a second throw replaces one that is under way

    const Vec3 normal = RayCTRL->StickNormal();
    headTransform->SetEulerAngles(ToEuler(LookRotation(normal)) + headStuckRotationBuffer);
    stuckPosi += normal * antlerReach - headTransform->Right() * headStuckPosiBuffer;
    currentStuckPosiObj = Instantiate(stuckPosiObj_original, stuckPosi, headTransform->Rotation());
    currentStuckPosiObj->SetParent(target);
    headMove_Long(stuckPosi);
}

void HeadController::headMove_Long(Vec3 point) {
    const float distance = Distance(neckTransform->Position(), point);
    ActivateRagDoll(false);
    const Vec3 eye = BrambokManager::Instance()->BrambokCamera->Owner().Position();
    const Vec3 look = ToEuler(LookRotation(point - eye)) + lookBuffer;

    headSequence.Kill();
    const TweenHandle back =
        Tween::Rotate(*puppetPelvisTransform, Euler(look + backAnimBuffer), animSpeed_back)
            .SetEase(headBackEase)
            .OnComplete(*this, [this] { headTransform->SetParent(nullptr); });
    const TweenHandle front =
        Tween::Rotate(*puppetPelvisTransform, Euler(look + frontAnimBuffer), animSpeed_front);
    headSequence = Tween::Sequence(*this, {back, front}).OnComplete(*this, [this, distance] {
        launched.Invoke();
        travel = StartRoutine(Travel(currentStuckPosiObj, neckSpeed * distance));
    });
}

Routine HeadController::Travel(Ref<Object> marker, float time) {
    const Vec3 start = headTransform->Position();
    for (float remaining = time; remaining >= 0 && IsThere(marker); remaining -= Time::Delta()) {
        headTransform->SetPosition(Lerp(start, marker->Position(), time > 0 ? 1 - remaining / time : 1));
        co_await EndOfFrame();
    }
    if (!IsThere(marker)) co_return;
    EffectManager::EffectPlay(EffectType::AntlersStuck, headTransform->Position());
    headLongFin();
}

void HeadController::headLongFin() {
    DInputManager::Vibrate(1, 1, 0.2f);
    isStuck = true;
    lastStuckTime = Time::Now();
    spring->SetSpring(springPower);
    currentStuckPosiObj->Child(0)->SetActive(true);
}

void HeadController::FollowMarker() {
    if (!IsThere(currentStuckPosiObj)) return AntlersLeave();
    headTransform->SetPose(currentStuckPosiObj->Position(), currentStuckPosiObj->Rotation());
}

void HeadController::UpdateSpring() {
    const float pull = kFirstPull + kPullPerSecond * (Time::Now() - lastStuckTime);
    spring->SetSpring(isStuck ? Clamp(pull, kFirstPull, kHardestPull) : 0);
}

void HeadController::AntlersLeave() {
    if (!isStuck) return;
    isStuck = false;
    lastStuckTime = Time::Now();
    rig->SetUseGravity(true);
    headMove_Return();
}

void HeadController::headMove_Return() {
    if (const Ref<Object> marker = std::exchange(currentStuckPosiObj, nullptr)) {
        marker->Translate(kDown * 999999.0f, Space::World);
        Destroy(*marker, 1);
    }
    travel.Stop();  // the marker lingers, and the head would go on after it
    headSequence.Kill();
    spring->SetSpring(0);
    headTransform->SetParent(headParent);
    headTransform->SetLocalPose(headPosi_original, headRota_original);
    neckTransform->SetLocalEulerAngles(kNeckAtRest);
}

}  // namespace game
