/*
 * Opens a strike by enabling the child colliders whose limbs are in the mask, and closes it by
 * disabling all of them. `isHitColliderON` makes a repeated start or end do nothing.
 */
#include "game/combat/damage/fighter.h"

#include "engine/content/describe.h"

namespace game {

REGISTER_TYPE(Fighter);

void Fighter::Describe(Fields<Fighter>& f) {
    f.Watch("isHitColliderON", &Fighter::isHitColliderON);
    f.Action("OnHitEventStart", &Fighter::OnHitEventStart);
    f.Action("OnHitEventEnd", &Fighter::OnHitEventEnd);
}

void Fighter::Start() {
    // The flag starts out true so that this call passes its check and turns off colliders left
    // enabled in the content.
    OnHitEventEnd();
}

void Fighter::OnHitEventStart(int hitEvtValue) {
    if (isHitColliderON) return;
    isHitColliderON = true;
    for (const auto& collider : HitColliders()) {
        if (collider && collider->IsAnyOf(hitEvtValue)) collider->Enable();
    }
}

void Fighter::OnHitEventEnd() {
    if (!isHitColliderON) return;
    isHitColliderON = false;
    for (const auto& collider : HitColliders()) {
        if (collider) collider->Disable();
    }
}

const std::vector<Ref<HitCollider>>& Fighter::HitColliders() {
    // Searched for once and kept, so colliders added after the first find are not picked up.
    if (hitColliders.empty()) hitColliders = Owner().GetComponentsInChildren<HitCollider>();
    return hitColliders;
}

}  // namespace game
