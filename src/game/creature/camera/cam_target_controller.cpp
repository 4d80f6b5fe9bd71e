/*
 * Glides the camera target to a parent chosen by the creature's state, while the pivot's distance
 * and the field of view change along with it. Each of the three has its own tween handle, and a
 * new change kills the old tween before starting, so two never pull at the same value.
 */
#include "game/creature/camera/cam_target_controller.h"

#include "engine/content/describe.h"
#include "game/creature/camera/camera_rig_changer.h"
#include "kits/camera_rig/virtual_camera.h"

namespace game {
namespace {

constexpr float kMoveTime = 1;  // seconds

}  // namespace

REGISTER_TYPE(CamTargetController);

void CamTargetController::Describe(Fields<CamTargetController>& f) {
    f.Required("camTarget", &CamTargetController::camTarget);
    f.Required("camPivot", &CamTargetController::camPivot);
    f.Required("VCam", &CamTargetController::VCam);
    f.Required("inNormalCamTargetParent", &CamTargetController::inNormalCamTargetParent);
    f.Required("inPuppetCamTargetParent", &CamTargetController::inPuppetCamTargetParent);
    f.Required("inRideCamTargetParent", &CamTargetController::inRideCamTargetParent);
    f.Required("inHumanCamTargetParent", &CamTargetController::inHumanCamTargetParent);
    f.Field("FOVChangeSpeed", &CamTargetController::FOVChangeSpeed);
    f.Field("FOV_Normal", &CamTargetController::FOV_Normal);
    f.Field("FOV_Ragdoll", &CamTargetController::FOV_Ragdoll);
    f.Field("FOV_Ride", &CamTargetController::FOV_Ride);
    f.Field("FOV_Human", &CamTargetController::FOV_Human);
    f.Field("distance", &CamTargetController::distance);
    f.Action("ChangeCamPosi_Normal", &CamTargetController::ChangeCamPosi_Normal);
    f.Action("ChangeCamPosi_Ragdoll", &CamTargetController::ChangeCamPosi_Ragdoll);
    f.Action("ChangeCamPosi_Ride", &CamTargetController::ChangeCamPosi_Ride);
    f.Action("ChangeCamPosi_Human", &CamTargetController::ChangeCamPosi_Human);
    f.Action("ChangeCamZ", &CamTargetController::ChangeCamZ);
}

// The brain is called in last and stays on for CameraRigChanger::CHANGE_TIME, 3 seconds, which
// covers the 1 second that the target and pivot take.
void CamTargetController::ChangeCamPosi(Ref<Object> parent, float fov) {
    CamTargetParentChange(parent);
    FOVChange(fov, distance);
    CameraRigChanger::EnableCameraRigBrain();
}

void CamTargetController::CamTargetParentChange(Ref<Object> parent) {
    // The parent is set before the tween starts, because the goal is the local origin: the target
    // then ends on the new parent even if that moves meanwhile.
    camTarget->SetParent(parent);
    targetTween.Kill();
    targetTween = Tween::LocalMove(*camTarget, kZero, kMoveTime);
}

void CamTargetController::ChangeCamZ(float camZ) {
    pivotTween.Kill();
    // Negated so that a larger value is further back: a distance of 1 puts the pivot at local z
    // -1.
    pivotTween = Tween::LocalMoveZ(*camPivot, -camZ, kMoveTime);
}

// Starts from the lens's present value, so a change that is cut short goes on without a jump:
// halfway from 60 to 80 it continues from 70. FOVChangeSpeed is a duration, so a larger value is
// slower.
void CamTargetController::FOVChange(float fov) {
    fovTween.Kill();
    fovTween = Tween::Value(*VCam, VCam->fieldOfView, fov, FOVChangeSpeed,
                            [lens = VCam](float value) { lens->fieldOfView = value; });
}

void CamTargetController::FOVChange(float fov, float camZ) {
    ChangeCamZ(camZ);
    FOVChange(fov);
}

}  // namespace game
