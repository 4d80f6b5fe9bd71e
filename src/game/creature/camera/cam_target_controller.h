#pragma once

#include "game/shell/scheduling/update_from_ex.h"
#include "kits/tween/tween.h"

namespace engine {
class VirtualCamera;
}

namespace game {

/// Moves the camera's target onto the body that is in use, and widens or narrows the view with it.
class CamTargetController : public UpdateFromEx {
public:
    static void Describe(Fields<CamTargetController>& f);

    void ChangeCamPosi_Normal() { ChangeCamPosi(inNormalCamTargetParent, FOV_Normal); }
    void ChangeCamPosi_Ragdoll() { ChangeCamPosi(inPuppetCamTargetParent, FOV_Ragdoll); }
    void ChangeCamPosi_Ride() { ChangeCamPosi(inRideCamTargetParent, FOV_Ride); }
    void ChangeCamPosi_Human() { ChangeCamPosi(inHumanCamTargetParent, FOV_Human); }

    /// `camZ` is metres on top of the camera's own distance.
    void ChangeCamZ(float camZ);
    void FOVChange(float fov);
    void FOVChange(float fov, float camZ);
    void CamTargetParentChange(Ref<Object> parent);

private:
    void Start() override { ChangeCamPosi_Normal(); }
    void ChangeCamPosi(Ref<Object> parent, float fov);

    Ref<Object> camTarget;
    Ref<Object> camPivot;
    Ref<VirtualCamera> VCam;
    Ref<Object> inNormalCamTargetParent;
    Ref<Object> inPuppetCamTargetParent;
    Ref<Object> inRideCamTargetParent;
    Ref<Object> inHumanCamTargetParent;
    float FOVChangeSpeed = 1;  // seconds
    float FOV_Normal = 60;
    float FOV_Ragdoll = 60;
    float FOV_Ride = 60;
    float FOV_Human = 60;
    float distance = 1;

    TweenHandle targetTween;
    TweenHandle pivotTween;
    TweenHandle fovTween;
};

}  // namespace game
