#pragma once

#include "game/game.h"

namespace engine {
class Rigidbody;
}

namespace game {

class EnemyController;

NAMED_ENUM(GrabType, Other, Katana, Lightsaber);

/// Beside a collider tagged "Grabbable": says how the creature holds the thing, and tells it that it is held.
class Grabbable : public Behaviour {
public:
    static void Describe(Fields<Grabbable>& f);

    bool CanGrab() const;
    virtual void GrabbedStart();
    virtual void GrabbedFinish();

    Vec3 Buffer;  // where the hand holds it, in the held body's space
    GrabType grabType = GrabType::Other;
    Ref<Rigidbody> GrabTarget;  // held in place of the object's own body

private:
    Ref<EnemyController> _enemyController;
};

}  // namespace game
