/*
 * Moves the camera a random step each frame while a shake lasts, and otherwise eases it to a home
 * point that depends on the chosen distance. The mouse wheel changes that distance, which also
 * shows an indicator for a while. Both a shake and a change of distance call in the camera brain.
 */
#include "game/creature/camera/camera_shake.h"

#include "engine/content/describe.h"
#include "engine/input/input.h"
#include "game/creature/camera/camera_rig_changer.h"
#include "game/shell/menus/ui_manager.h"
#include "game/shell/settings/settings_manager.h"

namespace game {
namespace {

constexpr float kNearest = -2.5f;
constexpr float kFurthest = 5;
constexpr float kIndicatorIdleTime = 100;

void ShowDistanceIndicator(bool shown) {
    if (const auto ui = UIManager::Instance()) ui->CamDistanceButton->SetActive(shown);
}

}  // namespace

REGISTER_TYPE(CameraShake);
REGISTER_TYPE(ShakeManager);

void CameraShake::Describe(Fields<CameraShake>& f) {
    f.Field("duration", &CameraShake::duration);
    f.Field("magnitude", &CameraShake::magnitude);
    f.Required("returnSpeed", &CameraShake::returnSpeed);
    f.Field("UITime", &CameraShake::UITime);
    f.Field("cameraDistance", &CameraShake::cameraDistance);
    f.Action("Shake", &CameraShake::Shake);
}

void CameraShake::Start() {
    originalPos = Owner().LocalPosition();
    remainUITime = UITime;
    if (const Settings* settings = SettingsManager::DSettings()) cameraDistance = settings->CameraDistance;
}

void CameraShake::Shake() {
    CameraRigChanger::EnableCameraRigBrain();
    // Shakes do not add up: with 0.1 seconds left and a duration of 0.3, the new time is 0.3.
    remainShakeTime = std::max(duration, remainShakeTime);
}

void CameraShake::UpdateMe() {
    // A shake's time stands still in a pause, so its steps must too, or the camera would wander off.
    if (Time::Scale() == 0) return;
    UpdateShake();
    UpdateDistance();
}

void CameraShake::UpdateShake() {
    const Vec3 position = Owner().LocalPosition();
    if (remainShakeTime <= 0) {
        // Home lies behind the original place along the view: with no rotation, a distance of 2 is
        // 2 metres back, and a negative one is in front.
        const Vec3 home = originalPos - Owner().LocalRotation() * kForward * cameraDistance;
        return Owner().SetLocalPosition(Lerp(position, home, returnSpeed * Time::Delta()));
    }
    remainShakeTime -= Time::Delta();
    const Vec3 step{Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f)};
    // Steps build on the last position, so the camera drifts until the easing above brings it
    // home.
    Owner().SetLocalPosition(position + step * magnitude);
}

void CameraShake::UpdateDistance() {
    cameraDistance = Clamp(cameraDistance + Input::Axis("Mouse ScrollWheel"), kNearest, kFurthest);
    // The last distance starts at 0, so any other saved distance counts as a change on the first
    // update.
    if (cameraDistance != lastCameraDistance) {
        lastCameraDistance = cameraDistance;
        remainUITime = UITime;
        ShowDistanceIndicator(true);
        return CameraRigChanger::EnableCameraRigBrain();
    }
    remainUITime -= Time::Delta();
    if (remainUITime >= 0) return;
    // Once hidden, the indicator is hidden again only about every 100 seconds, not each frame.
    remainUITime = kIndicatorIdleTime;
    ShowDistanceIndicator(false);
}

}  // namespace game
