/*
 * Three small, independent behaviours that place or aim an object without the orbit rig. One
 * circles a target by mouse on the physics step, one trails a target each frame at a fixed offset,
 * and one turns its object along the mouse's ray. Each does nothing in its update while it lacks
 * its target or camera.
 */
#include "engine/content/describe.h"
#include "engine/core/world.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// A bare third-person camera that the mouse swings around its target.
class TPVCamera : public Behaviour {
public:
    static void Describe(Fields<TPVCamera>& f) {
        f.Field("Target", &TPVCamera::Target);
        f.Field("DistanceToPlayerM", &TPVCamera::DistanceToPlayerM);
        f.Field("SlideDistanceM", &TPVCamera::SlideDistanceM);
        f.Field("HeightM", &TPVCamera::HeightM);
        f.Field("RotationSensitivity", &TPVCamera::RotationSensitivity);
    }

private:
    void Start() override {
        if (Target) return;
        LogError("ターゲットが設定されていない");
        RequestQuit();
    }

    void FixedUpdate() override {
        constexpr float kSteepest = 0.9f;
        if (!Target) return;
        Object& camera = Owner();
        const Vec3 pivot = Target->Position() + kUp * HeightM;
        const float degrees = Time::Delta() * RotationSensitivity;
        camera.RotateAround(pivot, kUp, Input::Axis("Mouse X") * degrees);
        const float pitch = Input::Axis("Mouse Y") * degrees;
        // Only the direction that would steepen the view further is refused, so the camera can
        // still turn back from the limit. A forward y of 0.9 is a slope of about 64 degrees.
        const bool wouldTipOver =
            pitch < 0 ? camera.Forward().y > kSteepest : camera.Forward().y < -kSteepest;
        if (!wouldTipOver) camera.RotateAround(pivot, camera.Right(), pitch);

        // The rotations above matter for the view direction only, as the position is rebuilt from
        // it here at the set distance. The sideways slide must come last: before LookAt, the
        // camera would turn back to centre the pivot.
        camera.SetPosition(pivot - camera.Forward() * DistanceToPlayerM);
        camera.LookAt(pivot);
        camera.Translate(kRight * SlideDistanceM);
    }

    Ref<Object> Target;
    float DistanceToPlayerM = 2;
    float SlideDistanceM = 0;
    float HeightM = 1.2f;
    float RotationSensitivity = 100;
};

/// Glides after its target at its own height, keeping the offset it started with.
class CameraFollow : public Behaviour {
public:
    static void Describe(Fields<CameraFollow>& f) { f.Required("target", &CameraFollow::target); }

private:
    void Start() override {
        XOffset = Owner().Position().x - target->Position().x;
        ZOffset = Owner().Position().z - target->Position().z;
    }

    void Update() override {
        constexpr float kFollowSpeed = 20;
        if (!target) return;
        const Vec3 position = Owner().Position();
        // The goal takes the camera's own height, so the glide moves it in x and z alone. At a
        // delta of 0.02 it covers 0.4 of the gap.
        const Vec3 goal = Flat(target->Position()) + Vec3(XOffset, position.y, ZOffset);
        Owner().SetPosition(Lerp(position, goal, Time::Delta() * kFollowSpeed));
    }

    Ref<Object> target;
    float XOffset = 0;
    float ZOffset = 0;
};

/// Aims its object the way that the mouse points into the scene.
class MouseTgt : public UpdateFromEx {
    void UpdateMe() override {
        constexpr float kAimDistance = 16;
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return;
        const Vec3 direction = camera->ScreenPointToRay(Input::MousePosition()).direction;
        // The point is laid off from this object, not from the camera, so the object ends up
        // parallel to the mouse's ray. The distance therefore doesn't alter the aim.
        Owner().LookAt(Owner().Position() + direction * kAimDistance);
    }
};

REGISTER_TYPE(TPVCamera);
REGISTER_TYPE(CameraFollow);
REGISTER_TYPE(MouseTgt);

}  // namespace game
