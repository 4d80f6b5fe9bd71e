#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/internal/body.h"
#include "engine/physics/internal/island_solver.h"

namespace engine::physics {

/// What the solver's world is made from, which has to be there before it and outlive it.
struct DynamicsParts : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
};

/// The solver's world. Static solids are obstacles: they are in its broad phase but not in its lists, so
/// that a step never visits them.
class Dynamics : private DynamicsParts, public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::operator new;
    using btDiscreteDynamicsWorld::operator delete;

    Dynamics();

    std::unique_ptr<btCollisionObject> AddObstacle(const Fixture& fixture);
    void MoveObstacle(btCollisionObject& obstacle, const Fixture& fixture);
    void RemoveObstacle(btCollisionObject& obstacle);
    void ForgetContacts(btCollisionObject& object);

    template <class Visit>
    void ForEachBody(Visit&& visit) {
        for (int i = 0; i < m_collisionObjects.size(); ++i) visit(*Body::Of(*m_collisionObjects[i]));
    }
    /// Gives the dynamic bodies that were awake.
    const std::vector<Body*>& Advance(float step);

    /// One of the two colliders that made a contact: side 0 or 1 of its manifold.
    static Fixture& FixtureAt(const btPersistentManifold& manifold, int side);

    /// What a joint without a connected body holds on to.
    btRigidBody ground{0, nullptr, nullptr};

private:
    // Kinematic bodies get their velocity in `Body::Prepare`, and tunnelling is met in `StayOutOfWalls`.
    void saveKinematicState(btScalar) override {}
    void createPredictiveContacts(btScalar) override {}
    void synchronizeMotionStates() override {}
    void integrateTransforms(btScalar step) override;
    void solveConstraints(btContactSolverInfo& settings) override;

    std::vector<Body*> awake;
    IslandSolver islands{solver, dispatcher};
};

}  // namespace engine::physics
