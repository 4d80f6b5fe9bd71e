// The yard with nothing of the engine in it. Change it, and no figure compares with an older one.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>

#include "bench.h"
#include "ragdoll_yard.h"

namespace bench {
namespace {

using namespace yard;

// One capsule of a ragdoll. `joint` is measured from the ragdoll's feet, `length` leaves out the
// capsule's two round ends, and `parent` is an index into `kLimbs`, or -1 for the root, which gets
// no constraint.
struct Limb {
    Vec3 joint;
    float drop;  // from the joint down to the limb's middle
    float radius;
    float length;
    float mass;
    int parent;
};

// A parent must stand before its children, since AddRagdoll looks it up among the parts already
// made, and the root must come first, since it is the one kicked. A negative drop puts the middle
// above the joint. The third limb's middle is at 0.84 - 0.42 = 0.42, and half its length and its
// radius, 0.34 + 0.08, bring its end exactly to the feet.
constexpr std::array<Limb, 6> kLimbs{{
    {{0, 0.9f, 0}, -0.05f, 0.16f, 0.13f, 11, -1},
    {{0, 1.2f, 0}, -0.2f, 0.16f, 0.4f, 11, 0},
    {{-0.1f, 0.84f, 0}, 0.42f, 0.08f, 0.68f, 9, 0},
    {{0.1f, 0.84f, 0}, 0.42f, 0.08f, 0.68f, 9, 0},
    {{-0.25f, 1.33f, 0}, 0.27f, 0.06f, 0.42f, 5, 1},
    {{0.25f, 1.33f, 0}, 0.27f, 0.06f, 0.42f, 5, 1},
}};

btVector3 Converted(Vec3 v) {
    return {v.x, v.y, v.z};
}

}  // namespace

class BareYard {
public:
    BareYard() {
        world.setGravity({0, -9.81f, 0});
        // Bullet then refreshes the bounds of active bodies only, so the static boxes cost nothing
        // here at each step.
        world.setForceUpdateAllAabbs(false);
        AddBody(std::make_unique<btBoxShape>(Converted(kGroundSize / 2.0f)), 0, kGroundPlace);
        for (int i = 0; i < kBoxes; ++i)
            AddBody(std::make_unique<btBoxShape>(Converted(kBoxSize / 2.0f)), 0, BoxPlace(i));
        for (int i = 0; i < kRagdolls; ++i) AddRagdoll(RagdollPlace(i));
    }

    void Step() {
        btRigidBody& kicked = *pelvises[KickedAt(steps++)];
        kicked.setLinearVelocity(kicked.getLinearVelocity() + Converted(kKick));
        // With no substeps allowed, Bullet advances by exactly the time given, once, and carries
        // nothing over, so each call is one solver step.
        world.stepSimulation(1.0f / 60, 0);
        for (int i = 0; i < kRays; ++i) {
            btCollisionWorld::ClosestRayResultCallback hit(Converted(RayStart(i)),
                                                           Converted(RayStart(i) + kRay));
            // The hit is dropped: only the cost of the query matters.
            world.rayTest(hit.m_rayFromWorld, hit.m_rayToWorld, hit);
        }
    }

private:
    // A mass of 0 makes a static body, which needs no inertia. The body keeps a bare pointer to
    // its shape, so both are stored for as long as the yard lives.
    btRigidBody& AddBody(std::unique_ptr<btCollisionShape> shape, float mass, Vec3 place) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        btRigidBody& body =
            *bodies.emplace_back(std::make_unique<btRigidBody>(mass, nullptr, shape.get(), inertia));
        shapes.push_back(std::move(shape));
        // Placed before it joins the world, which takes its bounds then. A static body's bounds
        // are not refreshed later, so rays and contacts would miss one moved afterwards.
        body.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), Converted(place)));
        // A sleeping ragdoll would make a step cheaper, so none may fall asleep.
        if (mass > 0) body.setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&body);
        return body;
    }

    void AddRagdoll(Vec3 feet) {
        std::vector<btRigidBody*> parts;
        for (const Limb& limb : kLimbs) {
            btRigidBody& part = AddBody(std::make_unique<btCapsuleShape>(limb.radius, limb.length), limb.mass,
                                        feet + limb.joint + engine::kDown * limb.drop);
            parts.push_back(&part);
            if (limb.parent < 0) continue;
            btRigidBody& parent = *parts[limb.parent];
            // A cone-twist constraint twists about its frame's X axis. The quarter turn about Z
            // stands that axis upright, along the limbs.
            const btTransform frame(btQuaternion({0, 0, 1}, SIMD_HALF_PI), Converted(feet + limb.joint));
            // The same world frame, seen from each of the two bodies, so the joint starts with no
            // error to correct. Both bodies must already be in place.
            auto joint = std::make_unique<btConeTwistConstraint>(
                part, parent, part.getWorldTransform().inverse() * frame,
                parent.getWorldTransform().inverse() * frame);
            // In radians: about 57 degrees of swing either way, and 23 of twist.
            joint->setLimit(1, 1, 0.4f);
            // The last argument stops the linked pair from colliding, as neighbouring capsules
            // overlap at the joint.
            world.addConstraint(joints.emplace_back(std::move(joint)).get(), true);
        }
        pelvises.push_back(parts[0]);
    }

    // Before the world, which reaches into them as it goes.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btTypedConstraint>> joints;
    std::vector<btRigidBody*> pelvises;
    int steps = 0;

    // The world holds pointers to these four, so they are declared before it and destroyed after
    // it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

double MeasureFloor() {
    BareYard bare;
    return Samples(kWarmUp, kSteps, [&] { bare.Step(); }).Median();
}

// The warm-up is as many steps as there are ragdolls, so each has been kicked once before any
// timing.
Floor::Floor() : yard(std::make_unique<BareYard>()) {
    for (int i = 0; i < kWarmUp; ++i) yard->Step();
}

// Defined here, where BareYard is complete, as the unique_ptr needs to delete it.
Floor::~Floor() = default;

// Timings pile up over all calls, and the yard carries on from where the last call left it, so the
// median covers the whole run.
void Floor::Measure(int count) {
    yard->Step();
    for (int i = 0; i < count; ++i) times.push_back(Milliseconds([this] { yard->Step(); }));
}

}  // namespace bench
