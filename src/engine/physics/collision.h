#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  // out of the other collider
};

/// Two solid colliders touching, as one of them sees it. The call goes to the collider's own object and
/// to that of its body. An exit has no contacts.
struct Collision {
    Ref<Collider> collider;    // the other one
    Ref<Rigidbody> rigidbody;  // the other one's body, if it has one
    Ref<Collider> ownCollider;
    std::vector<ContactPoint> contacts;
    Vec3 relativeVelocity;  // the other's minus one's own, before the impact
    Vec3 impulse;           // what this side received in the step

    /// The other collider's own object.
    Object& Other() const { return collider->Owner(); }
};

}  // namespace engine
