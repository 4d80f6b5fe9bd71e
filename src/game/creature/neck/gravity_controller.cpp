#include "game/creature/neck/gravity_controller.h"

#include "engine/content/describe.h"
#include "engine/physics/rigidbody.h"

namespace game {

REGISTER_TYPE(GravityController);

void GravityController::Describe(Fields<GravityController>& f) {
    f.Field("localGravity", &GravityController::localGravity);
}

void GravityController::Start() {
    rb = GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
}

void GravityController::FixedUpdateMe() {
    rb->AddForce(localGravity, ForceMode::Acceleration);
}

}  // namespace game
