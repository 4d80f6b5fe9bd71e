#pragma once

#include "engine/physics/queries.h"
#include "game/game.h"

namespace game {

class SolidController;

/// `Normal` is for a model whose right is the vehicle's left.
NAMED_ENUM(WheelOrientation, Normal, Inverse);

/// Holds its corner of a vehicle up with a ray for a spring, drives it, and moves the wheel that is seen.
class SolidWheelBehaviour : public Behaviour {
public:
    static void Describe(Fields<SolidWheelBehaviour>& f);

    bool IsGrounded() const { return PhysicsHit.has_value(); }

    Ref<SolidController> VehicleController;
    std::optional<RaycastHit> PhysicsHit;

private:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

    float WheelDistance() const;
    std::optional<RaycastHit> Probe() const;
    void FollowGround() const;
    float RollingSign() const;

    Ref<Object> WheelPosition;  // a child, which rises, falls and steers
    Ref<Object> WheelModel;     // below that, and rolls
    bool SteeringWheel = false;
    WheelOrientation RollingOrientation = WheelOrientation::Normal;
    int WheelRotationSpeed = 600;  // degrees a second at full speed
    float MaximumWheelSteeringAngle = 30;

    float currentLength = 0;  // how far the spring is pressed in
};

}  // namespace game
