/*
 * Walks a rigid body on legs: physics steps move the body, and late updates move the feet. The two
 * meet in the legs' state, as `docked` and `hasGround` decide in the next physics step whether the
 * motors or gravity act. Each leg in turn looks for footing, advances its step and is posed, so a
 * leg that lifts is already seen in the air by those after it. `Awake` takes each leg's home from
 * where its foot stands at that moment.
 */
#include "kits/legs/stepper.h"

#include <algorithm>

#include "engine/animation/ik_goals.h"
#include "engine/content/describe.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace engine {

REGISTER_TYPE(Stepper);
REGISTER_TYPE(FocusGrabber);

void FocusGrabber::Describe(Fields<FocusGrabber>& f) {
    f.Field("focus", &FocusGrabber::focus);
}

void Motor::Describe(Fields<Motor>& f) {
    f.Field("distanceToSpeed", &Motor::distanceToSpeed);
    f.Field("maxSpeed", &Motor::maxSpeed);
    f.Field("speedDiffToAccel", &Motor::speedDiffToAccel);
    f.Field("maxAccel", &Motor::maxAccel);
}

// The gap sets a wanted speed, and the speed still missing sets the acceleration. With the
// defaults and a body at rest, a gap of 0.1 asks for speed 0.5 and so acceleration 10; a gap of 10
// asks for speed 50, whose 1000 is cut to 100.
Vec3 Motor::Acceleration(Vec3 gap, Vec3 velocity) const {
    return ClampLength((ClampLength(gap * distanceToSpeed, maxSpeed) - velocity) * speedDiffToAccel,
                       maxAccel);
}

void Leg::Describe(Fields<Leg>& f) {
    f.Required("foot", &Leg::foot);
    f.Field("group", &Leg::group);
}

void Stepper::Describe(Fields<Stepper>& f) {
    f.Required("legs", &Stepper::legs);
    f.Required("ground", &Stepper::ground);
    f.Field("horizontalMotor", &Stepper::horizontalMotor);
    f.Field("verticalMotor", &Stepper::verticalMotor);
    f.Field("reach", &Stepper::reach);
    f.Field("stepLength", &Stepper::stepLength);
    f.Field("stepHeight", &Stepper::stepHeight);
    f.Field("stepTime", &Stepper::stepTime);
    f.Field("turnRate", &Stepper::turnRate);
    f.Field("gravity", &Stepper::gravity);
    f.Field("stepped", &Stepper::stepped);
    f.Watch("DockedLegs", &Stepper::DockedLegs);
}

void Stepper::Awake() {
    body = GetComponent<Rigidbody>();
    targetPosition = Center();
    targetRotation = Owner().Rotation();
    for (Leg& leg : legs) {
        leg.position = leg.bestTarget = leg.foot->Position();
        leg.home = Owner().InverseTransformPoint(leg.position);
        leg.knee = Owner().InverseTransformPoint(leg.foot->Parent()->Position());
        leg.docked = true;
    }
}

int Stepper::DockedLegs() const {
    return static_cast<int>(std::ranges::count_if(legs, &Leg::docked));
}

void Stepper::FixedUpdate() {
    const float time = Time::FixedStep();
    airTime = DockedLegs() > 0 ? 0 : airTime + time;
    // With `runJumpTime` at 0 this holds only while a foot is docked, as the first step in the air
    // already makes `airTime` positive.
    const bool held = airTime <= runJumpTime && std::ranges::any_of(legs, &Leg::hasGround);
    if (!held) return body->AddForce(kDown * gravity, ForceMode::Acceleration);

    const Vec3 gap = targetPosition - Center(), velocity = body->Velocity();
    body->AddForce(horizontalMotor.Acceleration(Flat(gap), Flat(velocity)) +
                       verticalMotor.Acceleration(kUp * gap.y, kUp * velocity.y),
                   ForceMode::Acceleration);
    // The vector part is the axis times the sine of half the angle, so twice that is nearly the
    // angle for small turns. The sign of `w` picks the shorter way round. Ten degrees at a rate of
    // 5 give about 0.87 radians a second.
    const Quat turn = targetRotation * Inverse(Owner().Rotation());
    body->SetAngularVelocity(Vec3(turn.x, turn.y, turn.z) * (2 * Sign(turn.w) * turnRate));
}

void Stepper::LateUpdate() {
    for (Leg& leg : legs) {
        FindFooting(leg);
        Step(leg);
        Pose(leg);
    }
}

void Stepper::FindFooting(Leg& leg) const {
    const Vec3 hanging = Owner().TransformPoint(leg.home);
    // Leads the home place by half a step's travel, which is 0.25 at speed 2 with a `stepTime` of
    // 0.25.
    const Vec3 ahead = Flat(hanging + body->Velocity() * (stepTime / 2)) + kUp * Center().y;
    const auto hit = Physics::Raycast(ahead, kDown, reach, ground);
    leg.hasGround = hit.has_value();
    leg.bestTarget = hit ? hit->point : hanging;
}

// Only legs of other groups that have ground can hold this one back. `needed` is 1 without a jump
// time, and never drops below 0.75.
bool Stepper::MayLift(const Leg& leg) const {
    // At a run a foot leaves before the others are quite down.
    const float needed = 1 - std::min(runJumpTime, stepTime / 4) / stepTime;
    return std::ranges::none_of(legs, [&](const Leg& other) {
        return other.group != leg.group && other.hasGround && !other.docked && other.swing < needed;
    });
}

void Stepper::Step(Leg& leg) {
    if (!leg.hasGround) {
        // It lands as soon as there is ground again.
        leg.docked = false;
        // With the swing already full, the next call that has ground docks the foot and fires
        // `stepped`.
        leg.swing = 1;
        leg.position = leg.liftedFrom = leg.bestTarget;
        return;
    }
    if (leg.docked) {
        if (Distance(leg.position, leg.bestTarget) < stepLength || !MayLift(leg)) return;
        leg.docked = false;
        leg.swing = 0;
        leg.liftedFrom = leg.position;
    }
    leg.swing = std::min(leg.swing + Time::Delta() / stepTime, 1.0f);
    leg.position = Lerp(leg.liftedFrom, leg.bestTarget, SmoothStep(0, 1, leg.swing)) +
                   kUp * (stepHeight * std::sin(kPi * leg.swing));
    leg.docked = leg.swing == 1;
    if (leg.docked) stepped.Invoke();
}

void Stepper::Pose(const Leg& leg) const {
    // From the rest pose, or twist would build up.
    const Ref<Object> shin = leg.foot->Parent();
    shin->SetLocalRotation(kNoRotation);
    shin->Parent()->SetLocalRotation(kNoRotation);
    SolveLimb(*leg.foot, {.position = leg.position,
                          .positionWeight = 1,
                          .rotation = Euler(0, Owner().EulerAngles().y, 0),
                          .rotationWeight = 1,
                          .hint = Owner().TransformPoint(leg.knee + kUp * reach),
                          .hintWeight = 1});
}

}  // namespace engine
