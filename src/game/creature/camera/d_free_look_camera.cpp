/*
 * Turns the orbit rig from the look stick, scaled by the player's settings, and starts it off
 * facing the creature's way. After the rig has followed its target, a line from the target to
 * m_pos is tested for walls.
 */
#include "game/creature/camera/d_free_look_camera.h"

#include "engine/content/describe.h"
#include "engine/physics/queries.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/camera/camera_rig_changer.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/settings/settings_manager.h"

namespace game {
namespace {

constexpr float kStickIgnoredAtStart = 0.5f;  // seconds

}  // namespace

REGISTER_TYPE(DFreeLookCamera);

void DFreeLookCamera::Describe(Fields<DFreeLookCamera>& f) {
    f.Required("m_pos", &DFreeLookCamera::m_pos);
    f.Field("blockingLayers", &DFreeLookCamera::blockingLayers);
    f.Field("m_TurnTimeScale", &DFreeLookCamera::m_TurnTimeScale);
    f.Watch("IsEnable", &DFreeLookCamera::IsEnable);
}

void DFreeLookCamera::Awake() {
    OrbitRig::Awake();
    // Less the rig's own yaw, which it has when it was placed together with the creature.
    if (const auto creature = BrambokManager::Instance()) {
        // With the creature at 90 degrees and the rig at 30, the pivot gets 60, and the two add up
        // to 90 again.
        AimPivot(creature->Owner().EulerAngles().y - Owner().EulerAngles().y);
    }
    After(kStickIgnoredAtStart, [this] { IsEnable = true; });
}

Vec2 DFreeLookCamera::LookInput() {
    const Settings* settings = SettingsManager::DSettings();
    if (!settings) return {};
    const Vec2 stick = InputUtility::RightStick();
    return {settings->CameraInverse_X ? -stick.x : stick.x, settings->CameraInverse_Y ? stick.y : -stick.y};
}

void DFreeLookCamera::ReadStick() {
    const Settings* settings = SettingsManager::DSettings();
    if (!IsEnable || !settings) return;
    const float m_TurnSpeed = settings->CameraSpeed;
    // Frame time keeps the turn even at any frame rate: at 0.02 seconds and a scale of 50, a full
    // stick turns by CameraSpeed itself.
    Turn(LookInput() * (m_TurnSpeed * Time::Delta() * m_TurnTimeScale));
}

void DFreeLookCamera::OnFollowed() {
    // Each hit restarts the brain's timer, so it stays on until 3 seconds after the line was last
    // blocked.
    if (Physics::Linecast(Target()->Position(), m_pos->Position(), blockingLayers)) {
        CameraRigChanger::EnableCameraRigBrain();
    }
}

}  // namespace game
