/*
 * Switches the capsule on its object on and off as a trigger, and tells whether its limbs appear
 * in an event's mask.
 */
#include "game/combat/damage/hit_collider.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace game {

REGISTER_TYPE(HitCollider);

void HitCollider::Describe(Fields<HitCollider>& f) {
    f.Field("hitType", &HitCollider::hitType);
    f.Action("Enable", &HitCollider::Enable);
    f.Action("Disable", &HitCollider::Disable);
}

void HitCollider::Disable() {
    Capsule().SetEnabled(false);
}

void HitCollider::Enable() {
    // Made a trigger before it is enabled, so it is never solid while switched on.
    Capsule().SetTrigger(true);
    Capsule().SetEnabled(true);
}

bool HitCollider::IsAnyOf(int hitTypeMask) const {
    // A mask of 17 means `LEFT_HAND` plus `HEAD` and matches either. `Other` is 0, so it matches
    // no mask.
    return std::ranges::any_of(hitType,
                               [=](HitType limb) { return (static_cast<int>(limb) & hitTypeMask) != 0; });
}

CapsuleCollider& HitCollider::Capsule() {
    // Found on first use, so subclasses can override `Awake` without looking it up.
    if (!capsuleCollider) capsuleCollider = GetComponent<CapsuleCollider>();
    return *capsuleCollider;
}

void EnsureKinematicBody(Object& trigger) {
    // A body that is already there keeps its settings, kinematic or not.
    if (trigger.GetComponent<Rigidbody>()) return;
    trigger.AddComponent<Rigidbody>([](Rigidbody& body) { body.SetKinematic(true); });
}

}  // namespace game
