/*
 * Decides when the camera brain drives the main camera and when the orbit rig does. Ordinary
 * requests restart a timer, and UpdateMe switches the brain off once it has run out. A cut-scene
 * holds the timer still until its end is reported, and a loan suspends both the timer and requests
 * to restart it. The static calls find the changer on the main camera.
 */
#include "game/creature/camera/camera_rig_changer.h"

#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "game/creature/camera/orbit_rig.h"
#include "kits/camera_rig/camera_brain.h"

namespace game {

REGISTER_TYPE(CameraRigChanger);

void CameraRigChanger::Describe(Fields<CameraRigChanger>& f) {
    f.Action("EnableCameraRigBrain", &CameraRigChanger::EnableCameraRigBrain);
    f.Action("EnableCameraRigBrainOnTimeline", &CameraRigChanger::EnableCameraRigBrainOnTimeline);
    f.Action("DisableCameraRigBrainOnTimeline", &CameraRigChanger::DisableCameraRigBrainOnTimeline);
}

// Gives null until Awake has run, so callers may use brain without checking it.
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

void CameraRigChanger::LendCamera() {
    const auto changer = OnMainCamera();
    if (!changer || changer->isLent) return;
    changer->isLent = true;
    if (changer->rig) changer->rig->SetEnabled(false);
    changer->brain->SetEnabled(false);
}

void CameraRigChanger::ReturnCamera() {
    const auto changer = OnMainCamera();
    if (!changer || !changer->isLent) return;
    changer->isLent = false;
    // A scene that is being left takes the rig with it.
    if (changer->IsDoomed()) return;
    if (changer->rig) {
        // The camera sits under the rig, so switching the rig on and letting it catch up can move
        // it. The borrower's pose is put back so that the blend starts from there.
        const Vec3 position = changer->Owner().Position();
        const Quat rotation = changer->Owner().Rotation();
        changer->rig->SetEnabled(true);
        changer->rig->CatchUp(changer->Owner());
        changer->Owner().SetPose(position, rotation);
    }
    // The brain gets a full 3 seconds, enough for the 0.8 second blend to finish.
    changer->timer = 0;
    changer->brain->BlendFromHere(RETURN_TIME);
}

void CameraRigChanger::Awake() {
    brain = GetComponent<CameraBrain>();
    rig = GetComponentInParent<OrbitRig>();
    // The orbit rig's line does not notice a wall that is only grazed, nor a jolt.
    brain->needed.Add(*this, [this] { RestartTimer(); });
    isInitialized = true;
}

void CameraRigChanger::UpdateMe() {
    if (isLent) return;
    if (isTimeline) {
        if (!isTimelineFinished) return;
        isTimeline = isTimelineFinished = false;
        // The timer stood still during the cut-scene. If it had run out before, the brain goes off
        // now; if it stood at 1, the brain keeps its remaining 2 seconds.
        if (timer >= CHANGE_TIME) SwitchBrainOff();
        return;
    }
    // Once the time is up this returns early, so the brain is switched off once and not every
    // frame.
    if (timer >= CHANGE_TIME) return;
    timer += Time::Delta();
    if (timer >= CHANGE_TIME) SwitchBrainOff();
}

void CameraRigChanger::RestartTimer() {
    if (isLent) return;
    timer = 0;
    brain->SetEnabled(true);
}

void CameraRigChanger::SwitchBrainOff() {
    brain->SetEnabled(false);
    // Clears the turn the brain left on the camera, so that it faces along its parent again.
    Owner().SetLocalRotation(kNoRotation);
}

}  // namespace game
