#pragma once

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <BulletDynamics/ConstraintSolver/btConstraintSolver.h>
#include <BulletDynamics/ConstraintSolver/btContactSolverInfo.h>
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <span>
#include <vector>

namespace engine::physics {

/// Hands the solver each island's bodies, contacts and joints, gathering small islands into one batch as the
/// library does. It finds an island's joints by a search of the joints sorted by island, where the library
/// looks through all of them for each island: a riot has hundreds of islands and thousands of joints.
class IslandSolver : public btSimulationIslandManager::IslandCallback {
public:
    IslandSolver(btConstraintSolver& solver, btDispatcher& dispatcher)
        : solver(solver), dispatcher(dispatcher) {}

    /// Sorts the joints by island, as the library does, and remembers the settings for the step.
    void Begin(btAlignedObjectArray<btTypedConstraint*>& joints, btContactSolverInfo& settings);
    void processIsland(btCollisionObject** bodies, int bodyCount, btPersistentManifold** contacts,
                       int contactCount, int island) override;
    /// Solves what is left in the batch.
    void Finish();

private:
    btConstraintSolver& solver;
    btDispatcher& dispatcher;
    btContactSolverInfo* settings = nullptr;
    std::span<btTypedConstraint*> joints;  // sorted by island
    std::vector<int> islands;              // of each of `joints`
    btAlignedObjectArray<btCollisionObject*> batchBodies;
    btAlignedObjectArray<btPersistentManifold*> batchContacts;
    btAlignedObjectArray<btTypedConstraint*> batchJoints;
};

}  // namespace engine::physics
