/*
 * Counts down while active, then detaches and destroys its object; a pause keeps the time left, so
 * 5 seconds stopped after 2 resume at 3.
 */
#include "game/creature/helpers/ragdoll_destroyer.h"

#include "engine/content/describe.h"

namespace game {

REGISTER_TYPE(RagdollDestroyer);

void RagdollDestroyer::Describe(Fields<RagdollDestroyer>& f) {
    f.Field("IsActive", &RagdollDestroyer::IsActive);
    f.Field("DestroyTime", &RagdollDestroyer::DestroyTime);
}

void RagdollDestroyer::UpdateMe() {
    if (!IsActive) return;
    DestroyTime -= Time::Delta();
    if (DestroyTime > 0) return;
    IsActive = false;
    Owner().SetParent(nullptr);
    Destroy(Owner());
}

}  // namespace game
