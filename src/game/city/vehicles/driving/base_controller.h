#pragma once

#include <map>

#include "engine/physics/rigidbody.h"
#include "game/shell/singletons/scene_singleton.h"

namespace game {

/// A steering amount and a gas pedal, each from -1 to 1, and the ways of setting them.
class IActorInput {
public:
    void HorizontalPosition(float value) { CurrentSteeringAmount = value; }
    void VerticalPosition(float value) { gasPedal = value; }
    void MobileJoystickPosition(Vec2 value) { CurrentSteeringAmount = value.x; }
    // Buttons, which are held or let go.
    void MainAction(bool held) { gasPedal = held ? 1 : 0; }
    void AltAction(bool held) { gasPedal = held ? -1 : 0; }
    void Up(bool held) { MainAction(held); }
    void Down(bool held) { AltAction(held); }
    void Left(bool held) { CurrentSteeringAmount = held ? -1 : 0; }
    void Right(bool held) { CurrentSteeringAmount = held ? 1 : 0; }

    float CurrentSteeringAmount = 0;

protected:
    float gasPedal = 0;
};

/// A rigid body that takes a driver's input, and feels the boost and loop zones that it passes through.
class BaseController : public Behaviour, public IActorInput {
public:
    static void Describe(Fields<BaseController>& f);

    // An id of -1 is no player's.
    void EnableControls(int controllerId);
    void DisableControls(int controllerId);

    float CurrentGasPedalAmount() const;
    float Speed() const;
    Rigidbody& Body() const { return *body; }

    bool IsPlaying = false;
    bool IsGrounded = false;
    bool IsOnSpeedBoost = false;

protected:
    void Awake() override;

    float SteeringSpeed = 100;

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void SetPlaying(bool playing);

    float BoostForce = 1;
    float RigidBodyDragInLoop = 1;
    bool AutoForward = false;

    Ref<Rigidbody> body;
    float startDrag = 0;
};

/// Passes the stick to the vehicles whose controls are enabled.
class InputManager : public SceneSingleton<InputManager> {
public:
    void Update_Handle(Vec2 leftStick) const;

    std::map<int, Ref<BaseController>> players;
};

}  // namespace game
