#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/layers.h"

namespace engine {

class Rigidbody;

/// Closes a gap as a damped spring would, within limits.
struct Motor {
    static void Describe(Fields<Motor>& f);

    Vec3 Acceleration(Vec3 gap, Vec3 velocity) const;

    float distanceToSpeed = 5;  // per second
    float maxSpeed = 100;
    float speedDiffToAccel = 20;  // per second
    float maxAccel = 100;
};

/// Three bones that end in `foot`. It keeps returning to where the foot stands in the model.
struct Leg {
    static void Describe(Fields<Leg>& f);

    Ref<Object> foot;
    int group = 0;  // legs of one group step together

    // In the world.
    Vec3 position;
    Vec3 bestTarget;  // where it would step to now; with no ground in reach, where it hangs
    bool docked = false;

    Vec3 home, knee;  // from the body
    Vec3 liftedFrom;
    float swing = 0;  // the share of the step that is done
    bool hasGround = false;
};

/// Carries the rigid body beside it on legs that find their own footing. While they hold it, its two motors
/// pull it to the target; otherwise it falls.
class Stepper : public Behaviour {
public:
    static void Describe(Fields<Stepper>& f);

    Vec3 Center() const { return Owner().Position(); }
    int DockedLegs() const;

    std::vector<Leg> legs;
    Motor horizontalMotor, verticalMotor;
    float runJumpTime = 0;  // seconds for which it may bound along with every foot in the air
    Vec3 targetPosition;
    Quat targetRotation = kNoRotation;

private:
    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    void FindFooting(Leg& leg) const;
    bool MayLift(const Leg& leg) const;
    void Step(Leg& leg);
    void Pose(const Leg& leg) const;

    LayerMask ground;
    float reach = 3;          // the ground holds it up to this far below the body
    float stepLength = 0.5f;  // a foot this far from its best place steps
    float stepHeight = 0.5f;
    float stepTime = 0.25f;  // seconds
    float turnRate = 5;      // per second
    float gravity = 9.81f;
    Event<> stepped;

    Ref<Rigidbody> body;
    float airTime = 0;
};

/// Says whether the walker beside it is the one that takes the player's input.
class FocusGrabber : public Behaviour {
public:
    static void Describe(Fields<FocusGrabber>& f);

    bool focus = true;
};

}  // namespace engine
