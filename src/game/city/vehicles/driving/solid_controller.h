#pragma once

#include "engine/core/curve.h"
#include "engine/physics/queries.h"
#include "game/city/vehicles/driving/base_controller.h"

namespace engine {
class Animator;
}

namespace game {

NAMED_ENUM(Gears, forward, reverse);

/// Drives a wheeled vehicle: it grips and steers the body, and works out the engine's force, which each
/// `SolidWheelBehaviour` puts on the ground.
class SolidController : public BaseController {
public:
    static void Describe(Fields<SolidController>& f);

    /// True when it jumped and has an animator to show it.
    bool Jump();
    /// Back to where it was made.
    void Respawn();
    /// What a wheel would stand on. That includes the surface of water, and for a boat it is nothing else:
    /// aground, it lies on its hull.
    std::optional<RaycastHit> FindGround(Vec3 origin, Vec3 direction, float distance) const;

    bool IsOffRoad() const { return groundObject && groundObject->HasTag("OffRoad"); }
    // Shares of `FullThrottleVelocity`, up to 1.
    float NormalizedSpeed() const { return InverseLerp(0, FullThrottleVelocity, Speed()); }
    float ForwardNormalizedSpeed() const;
    /// Rolling forward.
    bool Forward() const;
    bool Braking() const { return Forward() && CurrentGasPedalAmount() < 0; }
    float HorizontalAngle() const { return Dot(kUp, Owner().Up()); }

    float EngineForce = 1000;
    float FullThrottleVelocity = 30;  // m/s
    // Metres.
    float ForwardForceHeight = 1;
    float RadiusWheel = 0.5f;
    float RestLength = 0.5f;
    // Of each wheel.
    float SpringConstant = 20000;
    float DamperConstant = 2000;

    Event<const Collision&> OnCollisionEnterWithOther;
    Vec3 CurrentEngineForceValue;
    float SlideSpeed = 0;  // m/s to the right

private:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const Collision& collision) override {
        OnCollisionEnterWithOther.Invoke(collision);
    }

    void UpdateEngineForce();
    // `gain` is what every force of the step is multiplied by.
    void Grip(float gain);
    void Steer(float gain) const;

    Vec3 CenterOfMass{0, -1, 0};  // from that of the colliders
    float GroundDistance = 1;
    float OffroadPenaltyFactor = 2;
    float CarGrip = 10;      // at speed
    int MaxGripValue = 100;  // at rest
    float GripSpeedFactor = 0.02f;
    float MinimalTurningSpeed = 1;
    Curve TorqueCurve;         // by normalised speed
    Curve BackwardForceCurve;  // by pedal
    float CarSpeedFix = 1.8f;
    float SpringTorqueForce = 1000;
    float jumpInterval = 0.5f;  // seconds
    float JumpForce = 0;        // m/s
    bool floats = false;        // borne, driven and steered by water alone
    Ref<Animator> animator;

    Gears CurrentGear = Gears::forward;
    LayerMask mask = Physics::kCastLayers;
    Vec3 groundNormal;
    Ref<Object> groundObject;
    Vec3 startPosition;
    Quat startRotation = kNoRotation;
    float lastJumpTime = 0;
};

}  // namespace game
