#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// Gives its rigid body a gravity of its own.
class GravityController : public UpdateFromEx {
public:
    static void Describe(Fields<GravityController>& f);

    void FixedUpdateMe() override;

private:
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::GravityController); }
    void Start() override;

    Vec3 localGravity;  // metres a second squared
    Ref<Rigidbody> rb;
};

}  // namespace game
