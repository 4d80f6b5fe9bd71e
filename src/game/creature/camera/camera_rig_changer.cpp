#include "game/creature/camera/camera_rig_changer.h"

#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "kits/camera_rig/camera_brain.h"

namespace game {

REGISTER_TYPE(CameraRigChanger);

void CameraRigChanger::Describe(Fields<CameraRigChanger>& f) {
    f.Action("EnableCameraRigBrain", &CameraRigChanger::EnableCameraRigBrain);
    f.Action("EnableCameraRigBrainOnTimeline", &CameraRigChanger::EnableCameraRigBrainOnTimeline);
    f.Action("DisableCameraRigBrainOnTimeline", &CameraRigChanger::DisableCameraRigBrainOnTimeline);
}

Ref<CameraRigChanger> CameraRigChanger::OnMainCamera() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<CameraRigChanger> changer = camera ? camera->GetComponent<CameraRigChanger>() : nullptr;
    return changer && changer->isInitialized ? changer : nullptr;
}

void CameraRigChanger::EnableCameraRigBrain() {
    if (const auto changer = OnMainCamera()) changer->RestartTimer();
}

void CameraRigChanger::EnableCameraRigBrainOnTimeline() {
    const auto changer = OnMainCamera();
    if (!changer) return;
    changer->isTimeline = true;
    changer->isTimelineFinished = false;
    changer->brain->SetEnabled(true);
}

void CameraRigChanger::DisableCameraRigBrainOnTimeline() {
    if (const auto changer = OnMainCamera()) changer->isTimelineFinished = true;
}

void CameraRigChanger::Awake() {
    brain = GetComponent<CameraBrain>();
    // The orbit rig's line does not notice a wall that is only grazed, nor a jolt.
    brain->needed.Add(*this, [this] { RestartTimer(); });
    isInitialized = true;
}

void CameraRigChanger::UpdateMe() {
    if (isTimeline) {
        if (!isTimelineFinished) return;
        isTimeline = isTimelineFinished = false;
        if (timer >= CHANGE_TIME) SwitchBrainOff();
        return;
    }
    if (timer >= CHANGE_TIME) return;
    timer += Time::Delta();
    if (timer >= CHANGE_TIME) SwitchBrainOff();
}

void CameraRigChanger::RestartTimer() {
    timer = 0;
    brain->SetEnabled(true);
}

void CameraRigChanger::SwitchBrainOff() {
    brain->SetEnabled(false);
    Owner().SetLocalRotation(kNoRotation);
}

}  // namespace game
