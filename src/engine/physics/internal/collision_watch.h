#pragma once

#include "engine/physics/collision.h"
#include "engine/physics/internal/dynamics.h"
#include "engine/physics/internal/touches.h"

namespace engine::physics {

/// Copies a step's contacts out of the solver, so that their calls are free to change anything.
class CollisionWatch {
public:
    void Gather(Dynamics& dynamics);
    void Deliver() const;

private:
    /// As `a` sees it.
    struct Contact : Touch {
        using Touch::Touch;

        size_t firstPoint = 0;
        size_t pointCount = 0;
        Vec3 relativeVelocity;
        Vec3 impulse;
        bool awake = false;
    };
    using Call = void (Behaviour::*)(const Collision&);

    void Add(const btPersistentManifold& manifold);
    void TellBoth(const Contact& contact, Call call) const;

    std::vector<Contact> before;
    std::vector<Contact> now;
    std::vector<ContactPoint> points;
};

}  // namespace engine::physics
