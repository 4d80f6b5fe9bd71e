/*
 * Fits the library's world to the engine: which pairs may touch, how surfaces combine, how bodies
 * move and how joints reach the solver. The constructor installs the callbacks that the library
 * calls during a step. `OnContactAdded` writes into each point it is given the places of the two
 * colliders within their bodies, and `FixtureAt` reads them to get from a manifold back to
 * colliders. `Advance` runs one step, in which `integrateTransforms` moves the awake bodies and
 * lists them, and `solveConstraints` passes the islands through `islands`.
 */
#include "engine/physics/internal/dynamics.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

namespace engine::physics {
namespace {

constexpr float kSlowestBounce = 1.5f;  // m/s; slower impacts come to rest

Fixture* FixtureOf(const btCollisionShape& shape) {
    return static_cast<Fixture*>(shape.getUserPointer());
}

bool IsTriangle(const btCollisionObjectWrapper& side) {
    return side.getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
}

const Fixture& FixtureOf(const btCollisionObjectWrapper& side) {
    // For a mesh the library tests a passing triangle shape, which carries no fixture; the
    // wrapper's parent has the shape of the mesh itself.
    return *FixtureOf(*(IsTriangle(side) ? side.m_parent : &side)->getCollisionShape());
}

int PartNumber(const Fixture& fixture) {
    if (!fixture.body) return 0;
    return static_cast<int>(std::ranges::find(fixture.body->solids, &fixture) - fixture.body->solids.begin());
}

/// Keeps things from tripping over the seams between the triangles of a mesh.
void SmoothSeam(btManifoldPoint& point, const btCollisionObjectWrapper& triangle,
                const btCollisionObjectWrapper& other, int part, int index) {
    // The library's function takes the object's own shape to be the mesh, so a compound would be
    // read as the wrong type.
    if (triangle.getCollisionObject()->getCollisionShape()->isCompound()) return;
    btAdjustInternalEdgeContacts(point, &triangle, &other, part, index);
}

bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                    const btCollisionObjectWrapper* b, int partB, int indexB) {
    // A manifold always has the mesh as its second side.
    if (IsTriangle(*b)) SmoothSeam(point, *b, *a, partB, indexB);

    const Collider& first = FixtureOf(*a).collider;
    const Collider& second = FixtureOf(*b).collider;
    // Friction of 0.4 against 0.8 gives 0.6, but 0 against 0.8 gives 0: a slippery side wins over
    // the mean. For bounce the livelier side wins.
    const bool slippery = first.Friction() == 0 || second.Friction() == 0;
    point.m_combinedFriction = slippery ? 0 : (first.Friction() + second.Friction()) / 2;
    point.m_combinedRestitution = std::max(first.Bounce(), second.Bounce());
    // For `FixtureAt`.
    point.m_index0 = PartNumber(first.Internal());
    point.m_index1 = PartNumber(second.Internal());
    return true;
}

bool PartsCanTouch(const btCollisionShape* a, const btCollisionShape* b) {
    const Fixture* first = FixtureOf(*a);
    const Fixture* second = FixtureOf(*b);
    // Shapes without a fixture pass. Only the first side's mask is read, so the masks of two
    // layers have to agree, or the answer would hang on the order of the pair.
    return !first || !second || first->touches.Has(second->layer);
}

}  // namespace

bool DynamicsParts::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0) return false;
    const auto& one = *static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto& other = *static_cast<const btCollisionObject*>(b->m_clientObject);
    // Asked again in every step for each still touching pair: the flags answer most without the bodies.
    if (one.isStaticOrKinematicObject() && other.isStaticOrKinematicObject()) return false;
    const Body* first = Body::Of(one);
    const Body* second = Body::Of(other);
    return !first || !second || !first->IsKinOf(*second);
}

Dynamics::Dynamics() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
    // These three are globals of the library, shared by all its worlds. It calls the first only
    // for contacts in which an object has the custom material flag.
    gContactAddedCallback = OnContactAdded;
    gCompoundChildShapePairCallback = PartsCanTouch;
    gCompoundCompoundChildShapePairCallback = PartsCanTouch;
    getPairCache()->setOverlapFilterCallback(this);
    // Only active objects get fresh bounds in a step, so a sleeping one that is moved by hand
    // needs its bounds set separately.
    setForceUpdateAllAabbs(false);
    // A riot moves hundreds of bodies a step: one sweep of tree against tree finds their pairs for less than
    // a search for each.
    broadphase.m_deferedcollide = true;
    getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
}

std::unique_ptr<btCollisionObject> Dynamics::AddObstacle(const Fixture& fixture) {
    auto obstacle = std::make_unique<btCollisionObject>();
    obstacle->setCollisionShape(fixture.shape.geometry.get());
    obstacle->setWorldTransform(fixture.placement);
    // The library tests a pair when either side is active. An awake floor would keep the sleeping
    // bodies on it under test, and `CollisionWatch` would take their contacts for awake ones.
    obstacle->forceActivationState(ISLAND_SLEEPING);
    obstacle->setBroadphaseHandle(broadphase.createProxy(
        ToBullet(fixture.bounds.min), ToBullet(fixture.bounds.max), fixture.shape.geometry->getShapeType(),
        obstacle.get(), static_cast<int>(1u << fixture.layer), static_cast<int>(fixture.touches.bits),
        &dispatcher));
    return obstacle;
}

void Dynamics::MoveObstacle(btCollisionObject& obstacle, const Fixture& fixture) {
    obstacle.setWorldTransform(fixture.placement);
    broadphase.setAabb(obstacle.getBroadphaseHandle(), ToBullet(fixture.bounds.min),
                       ToBullet(fixture.bounds.max), &dispatcher);
}

void Dynamics::RemoveObstacle(btCollisionObject& obstacle) {
    // The proxy points at the obstacle, so it has to go before the obstacle is freed. Its pairs go
    // with it.
    broadphase.destroyProxy(obstacle.getBroadphaseHandle(), &dispatcher);
}

void Dynamics::ForgetContacts(btCollisionObject& object) {
    // The pairs stay, but what they had worked out is freed, manifolds included, so that the next
    // test finds the contacts and their part numbers anew.
    getPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(), &dispatcher);
}

const std::vector<Body*>& Dynamics::Advance(float step) {
    awake.clear();
    // With no substeps allowed, the library takes the whole time as a single step. A time of about
    // zero makes no step and leaves the list empty.
    stepSimulation(step, 0);
    return awake;
}

void Dynamics::integrateTransforms(btScalar step) {
    ForEachBody([&](Body& body) {
        if (!body.IsDynamic() || !body.rigid.isActive()) return;
        // The velocity is limited before the new place is worked out from it, and walls are dealt
        // with after the move, when the body is there.
        body.LimitVelocity();
        btTransform reached;
        body.rigid.predictIntegratedTransform(step, reached);
        body.rigid.proceedToTransform(reached);
        body.StayOutOfWalls();
        awake.push_back(&body);
    });
}

// As the library solves them, but for how each island's joints are found.
void Dynamics::solveConstraints(btContactSolverInfo& settings) {
    // Sorting works on this copy, so `m_constraints` keeps its order. `islands` holds on to the
    // copy's memory, which must not be resized before `Finish`.
    m_sortedConstraints.resize(m_constraints.size());
    for (int i = 0; i < m_constraints.size(); ++i) m_sortedConstraints[i] = m_constraints[i];
    islands.Begin(m_sortedConstraints, settings);
    m_constraintSolver->prepareSolve(getNumCollisionObjects(), dispatcher.getNumManifolds());
    m_islandManager->buildAndProcessIslands(&dispatcher, this, &islands);
    // Small islands may still wait in the batch; without this they would go unsolved in this step.
    islands.Finish();
    m_constraintSolver->allSolved(settings, getDebugDrawer());
}

Fixture& Dynamics::FixtureAt(const btPersistentManifold& manifold, int side) {
    const btCollisionObject& object = *(side == 0 ? manifold.getBody0() : manifold.getBody1());
    const Body* body = Body::Of(object);
    if (!body) return *FixtureOf(*object.getCollisionShape());
    // Point 0 is read unasked, so a manifold with a body must have at least one contact, as
    // `Gather` makes sure. An obstacle needs no point, since its one shape leads straight to its
    // fixture.
    const btManifoldPoint& point = manifold.getContactPoint(0);
    return *body->solids.at(side == 0 ? point.m_index0 : point.m_index1);
}

}  // namespace engine::physics
