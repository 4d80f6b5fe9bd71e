#pragma once

#include "engine/core/service.h"
#include "engine/physics/internal/collider_index.h"
#include "engine/physics/internal/collision_watch.h"
#include "engine/physics/internal/dynamics.h"
#include "engine/physics/internal/trigger_watch.h"

namespace engine::physics {

/// The service that runs the physics.
class Simulation {
public:
    Simulation();

    /// Catches up with whatever the game has done to bodies, colliders and their objects.
    void Sync() {
        if (!changedBodies.empty() || !changedColliders.empty()) CatchUp();
    }
    void WakeWithin(const Bounds& bounds);

    Dynamics dynamics;
    ColliderIndex index;
    TriggerWatch triggers;
    std::vector<Link*> links;
    std::vector<Ref<Rigidbody>> changedBodies;
    std::vector<Ref<Collider>> changedColliders;
    int64_t steps = 0;
    bool stepping = false;  // objects show the simulated poses, rather than ones in between

private:
    void CatchUp();
    void BeginStep();
    void Step();
    void Show(float fraction);

    CollisionWatch collisions;
    std::vector<Ref<Rigidbody>> moving;    // in the last step
    std::vector<Ref<Rigidbody>> shownNow;  // by `Show`, to be read back
};

}  // namespace engine::physics
