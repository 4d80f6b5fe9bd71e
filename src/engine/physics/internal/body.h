#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <vector>

#include "engine/physics/internal/fixture.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics {

class Link;

/// A rigid body as the simulation knows it. The simulated pose is kept here; its object only shows it, and
/// whatever else moves the object is taken for an order to move the body.
class Body {
public:
    Body(Rigidbody& component, const BodySettings& settings);
    /// Null for an obstacle.
    static Body* Of(const btCollisionObject& object) { return static_cast<Body*>(object.getUserPointer()); }

    bool IsDynamic() const { return !settings.isKinematic; }
    bool IsSimulated() const { return rigid.isInWorld(); }
    /// The same body, or one of its group.
    bool IsKinOf(const Body& other) const {
        return this == &other || (settings.group && settings.group == other.settings.group);
    }
    /// The centre of mass and the axes of inertia, from the object.
    const Pose& MassFrame() const { return massFrame; }
    Vec3 ClosestPointOnBounds(Vec3 point) const;

    void Enable();
    void Disable();
    void ChangeKind();
    void NoteMoved();
    void NoteReshaped();
    void CatchUp();

    void Attach(Fixture& fixture);
    void Detach(Fixture& fixture);
    void MovePart(Fixture& fixture);

    void SetVelocity(Vec3 value);
    void SetSpin(Vec3 value);
    void Stop();
    void Wake();
    void ApplyFreeze();

    // A step, in order.
    void BeginStep() { previous = pose; }
    void Prepare(float step);
    void LimitVelocity();
    /// Stops it short of whatever its core has passed through since `Prepare`.
    void StayOutOfWalls();
    /// Moves it without turning, as far as walls allow.
    void Nudge(Vec3 offset);
    void FinishStep();

    /// Puts the object at `fraction` of the way through the last step. Gives whether it moved the object,
    /// whose place must then be read back by `SeeShown`.
    bool Show(float fraction);
    /// Puts the object back after the simulation has moved a body above it.
    bool ShowAgain();
    /// Learns where the object has come to be, rounding and all, once the moves that show a step are done.
    void SeeShown() { shown = Pose::Of(component.Owner()); }

    Rigidbody& component;
    const BodySettings& settings;
    btRigidBody rigid;
    std::vector<Fixture*> solids;
    std::vector<Link*> links;
    Vec3 acceleration;  // gathered for the next step
    Vec3 angularAcceleration;
    Vec3 velocityBefore;  // as it went into the last step
    bool queued = false;  // waits for `CatchUp`

private:
    void RebindColliders(Fixture::Change change);
    void Leave();
    void Reshape();
    void BuildShape();
    Vec3 Inertia() const;
    void FollowObject();
    void MoveTo(const Pose& target);
    void PlaceFixtures();
    bool Write(Pose target);
    Vec3 Core() const;
    Vec3 Unblocked(Vec3 from, Vec3 to) const;

    Pose pose;      // of the object, as simulated
    Pose previous;  // a step earlier
    Pose shown;     // where the object was last seen
    Pose massFrame;
    Vec3 scale = kOne;
    std::vector<Fixture*> fixtures;
    std::shared_ptr<btCollisionShape> geometry;
    std::vector<std::shared_ptr<btCollisionShape>> parts;  // a compound does not own its children
    Vec3 core;  // the middle of the largest solid, in the mass frame
    float coreRadius = 0;
    Vec3 coreBefore;
    bool reshaped = true;
    bool fresh = true;  // has no pose yet but its object's
    bool writing = false;
};

}  // namespace engine::physics
