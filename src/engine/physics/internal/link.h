#pragma once

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include "engine/physics/internal/body.h"
#include "engine/physics/joints.h"

namespace engine::physics {

class Spring;

/// One side of a joint.
struct LinkEnd {
    btRigidBody& Rigid() const { return *rigid; }
    /// The joint's frame, turned so that its axes are those that a constraint expects.
    btTransform Frame(Quat turn) const { return ToBullet(frame * Pose{kZero, turn}); }
    Vec3 Point() const { return FromBullet(rigid->getWorldTransform() * ToBullet(frame.position)); }
    Vec3 Arm() const { return FromBullet(rigid->getWorldTransform().getBasis() * ToBullet(frame.position)); }
    Vec3 Velocity() const { return FromBullet(rigid->getVelocityInLocalPoint(ToBullet(Arm()))); }
    bool IsDynamic() const { return body && body->IsDynamic(); }

    Body* body = nullptr;  // null for the world
    btRigidBody* rigid = nullptr;
    Pose frame;  // in the body's mass frame
};

struct LinkEnds {
    LinkEnd own;
    LinkEnd other;
};

struct Constraint {
    std::unique_ptr<btTypedConstraint> solved;
    Spring* spring = nullptr;  // the same, when it is one
};

/// A dynamic body with all the others that are rigidly jointed to it, such as a ragdoll.
struct Chain {
    explicit Chain(Body& first);
    void AddVelocity(Vec3 change) const;

    std::vector<Body*> bodies;
    float mass = 0;
    Vec3 velocity;  // of its centre of mass
};

/// A joint as the simulation knows it. Its constraint is let go whenever either body changes, and made
/// again before the next step in which it can act.
class Link {
public:
    explicit Link(Joint& joint) : joint(joint) {}

    void Enable();
    void Disable();
    void TakeRestPose();
    void Release();
    void Wake();

    void Prepare(float step);
    /// Closes the gap that the solver left, and says whether there was one.
    bool Tighten();

    /// The body across a joint that holds it rigidly; otherwise null.
    Body* Across(const Body& from) const;

private:
    void Build();

    Joint& joint;
    Ref<Rigidbody> ownBody;
    bool toWorld = true;
    Pose rest;  // the anchor and this object's rotation, in the connected object's space
    LinkEnds ends;
    Constraint constraint;
};

}  // namespace engine::physics
