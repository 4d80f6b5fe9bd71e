/*
 * Steers a flying car from the physics step. For upTime seconds after StartUp the lift is fixed at
 * 1; after that ReadInput sets the lift and eases the stick into hMove, which Move and Tilt then
 * use.
 */
#include "game/city/vehicles/d_vehicle_fly.h"

#include "engine/content/describe.h"
#include "engine/physics/rigidbody.h"
#include "game/shell/input/input_utility.h"

namespace game {
namespace {

/// Towards the stick's side while it is pushed, and otherwise back to the middle, at 1 a second.
float Eased(float value, float stick) {
    // A stick at 0.5 or less counts as let go; at 0.6 it already aims for the full 1.
    constexpr float kPushed = 0.5f;
    return MoveTowards(value, std::abs(stick) > kPushed ? Sign(stick) : 0, Time::FixedStep());
}

}  // namespace

REGISTER_TYPE(DVehicleFly);

void DVehicleFly::Describe(Fields<DVehicleFly>& f) {
    f.Field("TurnForce", &DVehicleFly::TurnForce);
    f.Field("ForwardForce", &DVehicleFly::ForwardForce);
    f.Field("TurnTiltForce", &DVehicleFly::TurnTiltForce);
    f.Field("turnTiltForcePercent", &DVehicleFly::turnTiltForcePercent);
    f.Field("liftPower", &DVehicleFly::liftPower);
    f.Field("upTime", &DVehicleFly::upTime);
    f.Field("IsEnabled", &DVehicleFly::IsEnabled);
    f.Action("StartUp", &DVehicleFly::StartUp);
}

void DVehicleFly::Awake() {
    body = GetComponent<Rigidbody>();
}

void DVehicleFly::FixedUpdateMe() {
    if (!IsEnabled) return;
    if (Time::Now() - startTime < upTime) {
        lift = 1;
    } else {
        ReadInput();
    }
    // With liftPower 50 and a step of 0.02 s, full lift adds 1 m/s, whatever the mass.
    body->AddForce(kUp * (liftPower * lift * Time::Delta()), ForceMode::VelocityChange);
    Move();
    Tilt();
}

void DVehicleFly::ReadInput() {
    // Human wins over Jump when both are held.
    lift = InputUtility::GetButton("Human") ? -1 : InputUtility::GetButton("Jump") ? 1 : 0;
    const Vec2 stick = InputUtility::LeftStick();
    hMove = {Eased(hMove.x, stick.x), Eased(hMove.y, stick.y)};
}

void DVehicleFly::Move() {
    // Turning weakens as the car is driven forward: with turnTiltForcePercent 1.5 and hMove.x 1,
    // turn is 1 at hMove.y 0 but 1.5 - 1 = 0.5 at hMove.y 1.
    const float turn = Lerp(hMove.x, hMove.x * (turnTiltForcePercent - std::abs(hMove.y)), hMove.y);
    hTurn = Lerp(hTurn, TurnForce * turn, Time::FixedStep() * TurnForce);
    body->AddRelativeTorque(kUp * (hTurn * body->Mass()));
    body->AddRelativeForce(kForward * (hMove.y * ForwardForce * body->Mass()));
}

void DVehicleFly::Tilt() {
    hTilt.x = Lerp(hTilt.x, hMove.x * TurnTiltForce, Time::Delta());
    // Keeps the heading but overwrites whatever pitch and roll the physics gave.
    Owner().SetLocalEulerAngles({0, Owner().LocalEulerAngles().y, -hTilt.x});
}

}  // namespace game
