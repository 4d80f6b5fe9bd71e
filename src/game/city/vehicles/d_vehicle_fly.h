#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// Flies a car of the future like a helicopter. Its body's drag is what makes it hold its height.
class DVehicleFly : public UpdateFromEx {
public:
    static void Describe(Fields<DVehicleFly>& f);

    /// Climbs by itself for a while from now.
    void StartUp() { startTime = Time::Now(); }

    bool IsEnabled = false;

private:
    void Awake() override;
    void FixedUpdateMe() override;

    void ReadInput();
    void Move();
    void Tilt();

    float TurnForce = 3;
    float ForwardForce = 10;   // m/s²
    float TurnTiltForce = 30;  // degrees
    float turnTiltForcePercent = 1.5f;
    float liftPower = 50;  // m/s²
    float upTime = 1;      // seconds

    Ref<Rigidbody> body;
    Vec2 hMove;  // turn and forward, eased, from -1 to 1
    Vec2 hTilt;
    float hTurn = 0;
    float lift = 0;
    float startTime = 0;
};

}  // namespace game
