#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class CameraBrain;
}

namespace game {

class OrbitRig;

/// On the main camera: hands the view to the camera brain, and takes it back a while later.
class CameraRigChanger : public UpdateFromEx {
public:
    static void Describe(Fields<CameraRigChanger>& f);

    static constexpr float CHANGE_TIME = 3;  // seconds

    // These do nothing when the main camera has no changer.
    /// For `CHANGE_TIME` from now.
    static void EnableCameraRigBrain();
    /// Until the end of the cut-scene is reported.
    static void EnableCameraRigBrainOnTimeline();
    static void DisableCameraRigBrainOnTimeline();
    /// Until it is given back, neither the rig nor the brain moves the camera, which the caller places.
    static void LendCamera();
    /// The rig takes over again, and the view glides there from where the borrower left it.
    static void ReturnCamera();

    static constexpr float RETURN_TIME = 0.8f;  // seconds

private:
    static Ref<CameraRigChanger> OnMainCamera();

    void Awake() override;
    void UpdateMe() override;
    void RestartTimer();
    void SwitchBrainOff();

    Ref<CameraBrain> brain;
    Ref<OrbitRig> rig;
    bool isLent = false;
    bool isInitialized = false;
    bool isTimeline = false;
    bool isTimelineFinished = false;
    float timer = 0;
};

}  // namespace game
