/*
 * Turns the pedal and the steering into forces on a vehicle's body. Update looks for the ground
 * and keeps what it found; FixedUpdate uses that to work out the engine force, then grips and
 * steers on the ground or only yaws in the air. The engine force is not applied here: it waits in
 * CurrentEngineForceValue for the wheels, which also call FindGround for rays of their own.
 * CurrentGear outlasts the step and decides which way the steering turns.
 */
#include "game/city/vehicles/driving/solid_controller.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/physics/rigidbody.h"
#include "game/city/vehicles/vehicle_manager.h"

namespace game {
namespace {

constexpr LayerMask kWater = LayerMask::Of({4});

}  // namespace

REGISTER_TYPE(SolidController);

void SolidController::Describe(Fields<SolidController>& f) {
    f.Field("EngineForce", &SolidController::EngineForce);
    f.Field("CenterOfMass", &SolidController::CenterOfMass);
    f.Field("GroundDistance", &SolidController::GroundDistance);
    f.Field("OffroadPenaltyFactor", &SolidController::OffroadPenaltyFactor);
    f.Field("CarGrip", &SolidController::CarGrip);
    f.Field("FullThrottleVelocity", &SolidController::FullThrottleVelocity);
    f.Field("MinimalTurningSpeed", &SolidController::MinimalTurningSpeed);
    f.Field("ForwardForceHeight", &SolidController::ForwardForceHeight);
    f.Field("TorqueCurve", &SolidController::TorqueCurve);
    f.Field("BackwardForceCurve", &SolidController::BackwardForceCurve);
    f.Field("GripSpeedFactor", &SolidController::GripSpeedFactor);
    f.Field("MaxGripValue", &SolidController::MaxGripValue);
    f.Field("CarSpeedFix", &SolidController::CarSpeedFix);
    f.Field("RadiusWheel", &SolidController::RadiusWheel);
    f.Field("SpringConstant", &SolidController::SpringConstant);
    f.Field("DamperConstant", &SolidController::DamperConstant);
    f.Field("RestLength", &SolidController::RestLength);
    f.Field("SpringTorqueForce", &SolidController::SpringTorqueForce);
    f.Field("jumpInterval", &SolidController::jumpInterval);
    f.Field("JumpForce", &SolidController::JumpForce);
    f.Field("animator", &SolidController::animator);
    f.Field("floats", &SolidController::floats);
    f.Watch("CurrentGear", &SolidController::CurrentGear);
    f.Watch("SlideSpeed", &SolidController::SlideSpeed);
    f.Watch("IsOffRoad", &SolidController::IsOffRoad);
    f.Action("Respawn", &SolidController::Respawn);
}

void SolidController::Awake() {
    BaseController::Awake();
    Body().SetCenterOfMass(Body().CenterOfMass() + CenterOfMass);
    startPosition = Owner().Position();
    startRotation = Owner().Rotation();
    // With no VehicleManager the rays keep the default kCastLayers.
    if (const auto vehicles = VehicleManager::Instance()) mask = vehicles->WheelRayMask;
}

std::optional<RaycastHit> SolidController::FindGround(Vec3 origin, Vec3 direction, float distance) const {
    const auto solid = Physics::Raycast(origin, direction, distance, mask);
    // Cast only as far as the solid hit, so water counts only when it lies above: with solid
    // ground at 0.9 m, water at 0.6 m wins and water at 0.95 m is not reached.
    const auto water = Physics::Raycast(origin, direction, solid ? solid->distance : distance, mask & kWater,
                                        Triggers::Collide);
    // For a vehicle that floats the result is empty where there is no water, even over solid
    // ground.
    return water || floats ? water : solid;
}

float SolidController::ForwardNormalizedSpeed() const {
    return InverseLerp(0, FullThrottleVelocity, std::abs(Dot(Owner().Forward(), Body().Velocity())));
}

bool SolidController::Forward() const {
    return Dot(Owner().Forward(), Body().Velocity()) > 0;
}

void SolidController::Update() {
    const auto ground = FindGround(Owner().Position(), -Owner().Up(), GroundDistance);
    IsGrounded = ground.has_value();
    groundObject = ground ? ground->object : nullptr;
    // The last normal is kept in the air, because the engine force is worked out there too.
    if (ground) groundNormal = ground->normal;
}

void SolidController::FixedUpdate() {
    UpdateEngineForce();
    // The mass is part of the gain so that the grip slows the slide of a heavy body as quickly as
    // that of a light one.
    const float gain = Time::FixedStep() * CarSpeedFix * Body().Mass();
    if (IsGrounded) {
        Grip(gain);
        Steer(gain);
    } else if (!floats && Speed() > MinimalTurningSpeed) {
        Body().AddRelativeTorque(kUp * (CurrentSteeringAmount * SteeringSpeed * gain));
    }
}

void SolidController::UpdateEngineForce() {
    const float pedal = CurrentGasPedalAmount();
    float gas = IsOffRoad() ? pedal / OffroadPenaltyFactor : pedal;
    if (pedal > 0) CurrentGear = Gears::forward;
    // Pulling the pedal back while rolling forward faster than MinimalTurningSpeed is braking: the
    // gear stays forward, so the steering keeps its sense, and the negative gas pushes back
    // without the curve. Once the vehicle is slower than that, the gear changes to reverse.
    const bool rollsOn = Speed() > MinimalTurningSpeed && CurrentGear == Gears::forward && Forward();
    if (pedal < 0 && !rollsOn) {
        CurrentGear = Gears::reverse;
        // The curve is read with a positive pedal that has the off-road penalty in it: a pedal of
        // -1 off the road, with a factor of 2, is read at 0.5.
        gas = -BackwardForceCurve.Evaluate(-gas);
    }
    // A quarter turn about the vehicle's right lays the normal forward along the ground, so the
    // push follows a slope.
    CurrentEngineForceValue = AngleAxis(90, Owner().Right()) * groundNormal * (gas * EngineForce);
}

void SolidController::Grip(float gain) {
    SlideSpeed = Dot(Body().Velocity(), Owner().Right());
    // Falls from 100 at rest to 10: by default 25 m/s gives a share of 25 * 0.02 = 0.5 and a grip
    // of 55, and from 50 m/s on it stays at 10.
    const float grip = Lerp(static_cast<float>(MaxGripValue), CarGrip, Speed() * GripSpeedFactor);
    Body().AddRelativeForce(kRight * (-grip * SlideSpeed * gain));
}

void SolidController::Steer(float gain) const {
    const float way = CurrentGear == Gears::reverse ? -1 : 1;
    // Reverse gear turns the yaw around but not the roll below, which depends on how fast the
    // vehicle moves along its length, either way.
    const float yaw = TorqueCurve.Evaluate(NormalizedSpeed()) * SteeringSpeed * way;
    const float roll = SpringTorqueForce * ForwardNormalizedSpeed();
    Body().AddRelativeTorque(Vec3(0, yaw, roll) * (CurrentSteeringAmount * gain));
}

bool SolidController::Jump() {
    if (Time::Now() - lastJumpTime <= jumpInterval) return false;
    lastJumpTime = Time::Now();
    // A change of velocity, so the mass of the vehicle does not count. The jump happens without an
    // animator too, although the result is then false.
    Body().AddForce(kUp * JumpForce, ForceMode::VelocityChange);
    if (!animator) return false;
    animator->SetTrigger("Jump");
    return true;
}

void SolidController::Respawn() {
    // Otherwise the body would leave the start at the speed it had before.
    Body().SetVelocity(kZero);
    Owner().SetPose(startPosition, startRotation);
}

}  // namespace game
