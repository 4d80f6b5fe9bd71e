#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class ThirdPersonEngine;
class tpPlayerInput;

/// Switches the creature's upright body on and off, and starts its gestures and attacks.
class DHuman : public UpdateFromEx {
public:
    static void Describe(Fields<DHuman>& f);

    void Activate(bool activate);
    /// Stands the creature up for a gesture, if it can make one.
    bool CanAnimCheck();
    void Greet();
    void Dance();
    /// Punches, or swings the sword in its hand.
    void Attack();
    /// Starts the wait anew when it has run out.
    bool IsCoolTimeFinished();
    /// On a ledge or a ladder.
    bool IsClimbing() const;

    /// A gesture is playing, and keeps the creature upright until it ends.
    bool IsPlayingAnim = false;

private:
    void Start() override;
    void UpdateMe() override { currentTime -= Time::Delta(); }

    Ref<tpPlayerInput> input;
    Ref<ThirdPersonEngine> engine;
    Ref<Collider> fourLegsCollider;  // would shove things about unseen while the creature is upright
    float coolTime = 0.8f;           // seconds between swings of a sword
    float currentTime = 0.8f;
    bool hasStarted = false;
};

}  // namespace game
