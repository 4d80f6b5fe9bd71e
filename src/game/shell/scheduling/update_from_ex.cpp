/*
 * Ties a behaviour's registration with the update manager to its being enabled, and turns a pass
 * into the matching virtual call.
 */
#include "game/shell/scheduling/update_from_ex.h"

#include "engine/content/describe.h"
#include "game/shell/scheduling/update_manager.h"

namespace game {

REGISTER_TYPE(UpdateFromEx);

void UpdateFromEx::Describe(Fields<UpdateFromEx>& f) {
    f.Field("order", &UpdateFromEx::order);
}

// Landing in a base version marks the pass as unused, which the manager checks right after the
// call.
void UpdateFromEx::Call(Pass pass) {
    switch (pass) {
        case Pass::Update: return UpdateMe();
        case Pass::FixedUpdate: return FixedUpdateMe();
        default: return LateUpdateMe();
    }
}

void UpdateFromEx::OnEnable() {
    UpdateManager::AddUpdatable(this);
}

void UpdateFromEx::OnDisable() {
    UpdateManager::RemoveUpdatable(this);
}

}  // namespace game
