#include "engine/content/describe.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/game.h"

namespace game {

/// A developer's aid: Right Shift puts its body back where it started.
class DRespawn : public Behaviour {
    void Start() override { initialPosition = Owner().Position(); }

    void Update() override {
        if (!Input::Key("Right Shift").pressed) return;
        Rigidbody& body = *GetComponent<Rigidbody>();
        body.SetVelocity(kZero);
        body.SetAngularVelocity(kZero);
        Owner().SetPosition(initialPosition);
    }

    Vec3 initialPosition;
};

REGISTER_TYPE(DRespawn);

}  // namespace game
