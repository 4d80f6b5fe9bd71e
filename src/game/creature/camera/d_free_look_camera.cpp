#include "game/creature/camera/d_free_look_camera.h"

#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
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
    f.Field("m_Target", &DFreeLookCamera::m_Target);
    f.Required("m_pos", &DFreeLookCamera::m_pos);
    f.Field("blockingLayers", &DFreeLookCamera::blockingLayers);
    f.Field("updateType", &DFreeLookCamera::updateType);
    f.Field("m_MoveSpeed", &DFreeLookCamera::m_MoveSpeed);
    f.Field("m_TurnSmoothing", &DFreeLookCamera::m_TurnSmoothing);
    f.Field("m_TiltMax", &DFreeLookCamera::m_TiltMax);
    f.Field("m_TiltMin", &DFreeLookCamera::m_TiltMin);
    f.Field("m_TurnTimeScale", &DFreeLookCamera::m_TurnTimeScale);
    f.Field("m_LookAngle", &DFreeLookCamera::m_LookAngle);
    f.Field("m_TiltAngle", &DFreeLookCamera::m_TiltAngle);
    f.Watch("IsEnable", &DFreeLookCamera::IsEnable);
    f.Action("SetTarget", &DFreeLookCamera::SetTarget);
}

void DFreeLookCamera::Awake() {
    cam = GetComponentInChildren<Camera>()->Owner();
    pivot = cam->Parent();
    m_PivotEulers = pivot->LocalEulerAngles();
    // Less the rig's own yaw, which it has when it was placed together with the creature.
    if (const auto creature = BrambokManager::Instance())
        m_PivotEulers.y = creature->Owner().EulerAngles().y - Owner().EulerAngles().y;
    m_PivotTargetRot = Euler(m_TiltAngle, m_PivotEulers.y, m_PivotEulers.z);
    pivot->SetLocalRotation(m_PivotTargetRot);
    m_TransformTargetRot = Owner().LocalRotation();
    After(kStickIgnoredAtStart, [this] { IsEnable = true; });
}

void DFreeLookCamera::UpdateMe() {
    if (Time::Scale() > 0 && IsEnable) Turn();
    FollowOn(EachFrame);
}

void DFreeLookCamera::Turn() {
    const Settings* settings = SettingsManager::DSettings();
    if (!settings) return;
    m_TurnSpeed = settings->CameraSpeed;
    invertX = settings->CameraInverse_X;
    invertY = settings->CameraInverse_Y;

    const Vec2 stick = InputUtility::RightStick();
    const float x = invertX ? -stick.x : stick.x;
    const float y = invertY ? stick.y : -stick.y;
    const float degrees = m_TurnSpeed * Time::Delta() * m_TurnTimeScale;
    m_LookAngle += x * degrees;
    m_TiltAngle = Clamp(m_TiltAngle - y * degrees, -m_TiltMin, m_TiltMax);
    m_TransformTargetRot = Euler(0, m_LookAngle, 0);
    m_PivotTargetRot = Euler(m_TiltAngle, m_PivotEulers.y, m_PivotEulers.z);

    const float fraction = m_TurnSmoothing > 0 ? m_TurnSmoothing * Time::Delta() : 1;
    pivot->SetLocalRotation(Slerp(pivot->LocalRotation(), m_PivotTargetRot, fraction));
    Owner().SetLocalRotation(Slerp(Owner().LocalRotation(), m_TransformTargetRot, fraction));
}

void DFreeLookCamera::FollowOn(FollowPass pass) {
    if (pass != updateType || !m_Target) return;
    Owner().SetPosition(Lerp(Owner().Position(), m_Target->Position(), m_MoveSpeed * Time::Delta()));
    if (Physics::Linecast(m_Target->Position(), m_pos->Position(), blockingLayers))
        CameraRigChanger::EnableCameraRigBrain();
}

}  // namespace game
