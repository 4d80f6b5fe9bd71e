/*
 * Works one wheel of a SolidController in two halves. FixedUpdate casts a ray down, keeps the hit
 * in PhysicsHit and pushes the vehicle's body with the spring and the engine's force. Update moves
 * and turns the wheel that is seen, from a fresh ray, and puts no force on the body. Both take
 * their measures from the controller found in Awake.
 */
#include "game/city/vehicles/driving/solid_wheel_behaviour.h"

#include "engine/content/describe.h"
#include "engine/physics/rigidbody.h"
#include "game/city/vehicles/driving/solid_controller.h"

namespace game {

REGISTER_TYPE(SolidWheelBehaviour);

void SolidWheelBehaviour::Describe(Fields<SolidWheelBehaviour>& f) {
    f.Field("WheelPosition", &SolidWheelBehaviour::WheelPosition);
    f.Field("WheelModel", &SolidWheelBehaviour::WheelModel);
    f.Field("SteeringWheel", &SolidWheelBehaviour::SteeringWheel);
    f.Field("RollingOrientation", &SolidWheelBehaviour::RollingOrientation);
    f.Field("WheelRotationSpeed", &SolidWheelBehaviour::WheelRotationSpeed);
    f.Field("MaximumWheelSteeringAngle", &SolidWheelBehaviour::MaximumWheelSteeringAngle);
    f.Watch("IsGrounded", &SolidWheelBehaviour::IsGrounded);
}

void SolidWheelBehaviour::Awake() {
    VehicleController = GetComponentInParent<SolidController>();
}

float SolidWheelBehaviour::WheelDistance() const {
    return VehicleController->RestLength + VehicleController->RadiusWheel;
}

std::optional<RaycastHit> SolidWheelBehaviour::Probe() const {
    return VehicleController->FindGround(Owner().Position(), -Owner().Up(), WheelDistance());
}

void SolidWheelBehaviour::FixedUpdate() {
    PhysicsHit = Probe();
    if (!PhysicsHit) return;
    const SolidController& vehicle = *VehicleController;
    // With the default reach of 0.5 + 0.5 = 1 m, ground at 0.8 m presses the spring in by 0.2 m,
    // which gives 20000 * 0.2 = 4000 N.
    const float previousLength = std::exchange(currentLength, WheelDistance() - PhysicsHit->distance);
    // Positive while the spring is being pressed in, when the damper adds to the push, and
    // negative while it springs back, when the damper takes some away.
    const float springVelocity = (currentLength - previousLength) / Time::FixedStep();
    const Vec3 up = Owner().Up();
    vehicle.Body().AddForceAtPosition(
        up * (vehicle.SpringConstant * currentLength + vehicle.DamperConstant * springVelocity),
        Owner().Position());
    // An acceleration, so the vehicle's mass does not count, and each wheel on the ground adds its
    // own.
    vehicle.Body().AddForceAtPosition(vehicle.CurrentEngineForceValue * Time::FixedStep(),
                                      PhysicsHit->point + up * vehicle.ForwardForceHeight,
                                      ForceMode::Acceleration);
}

void SolidWheelBehaviour::Update() {
    if (!WheelModel || !WheelPosition) return;
    FollowGround();
    const SolidController& vehicle = *VehicleController;
    if (SteeringWheel)
        WheelPosition->SetLocalEulerAngles(kUp * (vehicle.CurrentSteeringAmount * MaximumWheelSteeringAngle));
    const float turn = static_cast<float>(WheelRotationSpeed) * Time::Delta() * vehicle.NormalizedSpeed();
    WheelModel->Rotate(kRight * (turn * RollingSign()));
}

void SolidWheelBehaviour::FollowGround() const {
    // A new ray, as the vehicle may have moved since the last physics step; PhysicsHit and the
    // spring are left alone.
    const auto ground = Probe();
    // Puts the wheel's centre one radius above the ground: with ground at 0.8 m and a radius of
    // 0.5 m it hangs at -0.3.
    const float wanted =
        ground ? VehicleController->RadiusWheel - ground->distance : -VehicleController->RestLength;
    Vec3 place = WheelPosition->LocalPosition();
    // The wheel rises at once, or a bump would cut into it, but it drops gradually, and more
    // slowly in the air.
    place.y = wanted > place.y ? wanted : Lerp(place.y, wanted, (ground ? 4.0f : 2.0f) * Time::Delta());
    WheelPosition->SetLocalPosition(place);
}

float SolidWheelBehaviour::RollingSign() const {
    const float ahead = RollingOrientation == WheelOrientation::Inverse ? 1 : -1;
    const float pedal = VehicleController->CurrentGasPedalAmount();
    // A pressed pedal decides before the real motion does. With the pedal released the wheel
    // follows the motion, and in the air it stands still.
    if (pedal != 0) return ahead * Sign(pedal);
    if (!VehicleController->IsGrounded) return 0;
    return VehicleController->Forward() ? ahead : -ahead;
}

}  // namespace game
