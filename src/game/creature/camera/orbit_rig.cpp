/*
 * Turns stick input into a camera that swings round a target. Yaw goes to the rig's own object and
 * tilt to the pivot, both eased toward stored angles, while the position glides after the target
 * in whichever update pass updateType names. Awake finds the pivot, so it must run before anything
 * aims or turns.
 */
#include "game/creature/camera/orbit_rig.h"

#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "game/shell/input/input_utility.h"

namespace game {

/// The plain rig, for animals: a fixed turn each frame, and no regard for settings or walls.
class MFreeLookCamera : public OrbitRig {
public:
    static void Describe(Fields<MFreeLookCamera>& f) {
        f.Field("m_TurnSpeed", &MFreeLookCamera::m_TurnSpeed);
    }

private:
    void ReadStick() override { Turn(InputUtility::RightStick() * m_TurnSpeed); }

    float m_TurnSpeed = 10;
};

REGISTER_TYPE(OrbitRig);
REGISTER_TYPE(MFreeLookCamera);

void OrbitRig::Describe(Fields<OrbitRig>& f) {
    f.Field("m_Target", &OrbitRig::m_Target);
    f.Field("updateType", &OrbitRig::updateType);
    f.Field("m_MoveSpeed", &OrbitRig::m_MoveSpeed);
    f.Field("m_TurnSmoothing", &OrbitRig::m_TurnSmoothing);
    f.Field("m_TiltMax", &OrbitRig::m_TiltMax);
    f.Field("m_TiltMin", &OrbitRig::m_TiltMin);
    f.Field("m_LookAngle", &OrbitRig::m_LookAngle);
    f.Field("m_TiltAngle", &OrbitRig::m_TiltAngle);
    f.Action("SetTarget", &OrbitRig::SetTarget);
}

void OrbitRig::Awake() {
    cam = GetComponentInChildren<Camera>()->Owner();
    pivot = cam->Parent();
    m_PivotEulers = pivot->LocalEulerAngles();
    AimPivot(m_PivotEulers.y);
}

void OrbitRig::AimPivot(float yaw) {
    m_PivotEulers.y = yaw;
    pivot->SetLocalEulerAngles({m_TiltAngle, yaw, m_PivotEulers.z});
}

// The yaw step is measured from the pivot in world space, which allows for yaw of the pivot's own.
// With the rig at 30, the pivot at 10 and the view at 90, the step is 50, so the rig goes to 80
// and the pivot faces 90.
void OrbitRig::CatchUp(const Object& view) {
    if (m_Target) Owner().SetPosition(m_Target->Position());
    m_LookAngle += DeltaAngle(pivot->EulerAngles().y, view.EulerAngles().y);
    Owner().SetLocalRotation(Euler(0, m_LookAngle, 0));
}

void OrbitRig::UpdateMe() {
    if (Time::Scale() > 0) ReadStick();
    FollowOn(EachFrame);
}

void OrbitRig::Turn(Vec2 degrees) {
    m_LookAngle += degrees.x;
    // Tilt grows downward, so looking up subtracts. With the default limits, 70 and a turn of -10
    // give 80, held at 75.
    m_TiltAngle = Clamp(m_TiltAngle - degrees.y, -m_TiltMin, m_TiltMax);
    const Quat m_TransformTargetRot = Euler(0, m_LookAngle, 0);
    const Quat m_PivotTargetRot = Euler(m_TiltAngle, m_PivotEulers.y, m_PivotEulers.z);

    // No smoothing means a jump straight to the angles; 10 at a delta of 0.02 covers 0.2 of the
    // gap.
    const float fraction = m_TurnSmoothing > 0 ? m_TurnSmoothing * Time::Delta() : 1;
    pivot->SetLocalRotation(Slerp(pivot->LocalRotation(), m_PivotTargetRot, fraction));
    Owner().SetLocalRotation(Slerp(Owner().LocalRotation(), m_TransformTargetRot, fraction));
}

void OrbitRig::FollowOn(FollowPass pass) {
    if (pass != updateType || !m_Target) return;
    Owner().SetPosition(Lerp(Owner().Position(), m_Target->Position(), m_MoveSpeed * Time::Delta()));
    OnFollowed();
}

}  // namespace game
