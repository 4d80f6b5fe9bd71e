/*
 * Passes the constraint solver its work island by island. `Begin` sorts the joints and lists their
 * islands alongside, `processIsland` finds an island's joints in that list and solves them at once
 * or adds them to a batch, and `Finish` solves the rest. `Begin` has to open each step, as the
 * settings and joints are borrowed from the caller.
 */
#include "engine/physics/internal/island_solver.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

namespace engine::physics {
namespace {

int IslandOf(const btTypedConstraint& joint) {
    const int first = joint.getRigidBodyA().getIslandTag();
    // Static bodies have a negative tag, so a joint between one and a moving body belongs to the
    // island of the other.
    return first >= 0 ? first : joint.getRigidBodyB().getIslandTag();
}

struct ByIsland {
    bool operator()(const btTypedConstraint* a, const btTypedConstraint* b) const {
        return IslandOf(*a) < IslandOf(*b);
    }
};

template <class T>
void Append(btAlignedObjectArray<T*>& to, T** from, int count) {
    for (int i = 0; i < count; ++i) to.push_back(from[i]);
}

template <class T>
T** Start(btAlignedObjectArray<T*>& list) {
    return list.size() ? &list[0] : nullptr;
}

}  // namespace

void IslandSolver::Begin(btAlignedObjectArray<btTypedConstraint*>& sorted, btContactSolverInfo& given) {
    // The library's own sort, so that each island's joints come in the same order.
    sorted.quickSort(ByIsland());
    settings = &given;
    joints = {Start(sorted), static_cast<size_t>(sorted.size())};
    islands.clear();
    for (const btTypedConstraint* joint : joints) islands.push_back(IslandOf(*joint));
    batchBodies.resize(0);
    batchContacts.resize(0);
    batchJoints.resize(0);
}

void IslandSolver::processIsland(btCollisionObject** bodies, int bodyCount, btPersistentManifold** contacts,
                                 int contactCount, int island) {
    // A negative number means that the library has not split the world: this one call brings
    // everything, so all joints go with it.
    if (island < 0) {
        solver.solveGroup(bodies, bodyCount, contacts, contactCount, joints.data(),
                          static_cast<int>(joints.size()), *settings, nullptr, &dispatcher);
        return;
    }
    // With islands 0, 2, 2, 5, a search for 2 gives places 1 to 3: two joints, starting at
    // `joints[1]`. An island without joints may end up past the last one, hence the null.
    const auto [from, to] = std::equal_range(islands.begin(), islands.end(), island);
    btTypedConstraint** own = from == to ? nullptr : &joints[from - islands.begin()];
    const auto ownCount = static_cast<int>(to - from);
    if (settings->m_minimumSolverBatchSize <= 1) {
        solver.solveGroup(bodies, bodyCount, contacts, contactCount, own, ownCount, *settings, nullptr,
                          &dispatcher);
        return;
    }
    Append(batchBodies, bodies, bodyCount);
    Append(batchContacts, contacts, contactCount);
    Append(batchJoints, own, ownCount);
    // Bodies do not count towards the size. With a minimum of 128, 100 contacts and 28 joints
    // still wait, and one more of either sets off the solving.
    if (batchJoints.size() + batchContacts.size() > settings->m_minimumSolverBatchSize) Finish();
}

void IslandSolver::Finish() {
    // The batch may be empty here, as when the last island has just filled it; `Start` then gives
    // null, since an empty list has no first element to point at.
    solver.solveGroup(Start(batchBodies), batchBodies.size(), Start(batchContacts), batchContacts.size(),
                      Start(batchJoints), batchJoints.size(), *settings, nullptr, &dispatcher);
    batchBodies.resize(0);
    batchContacts.resize(0);
    batchJoints.resize(0);
}

}  // namespace engine::physics
