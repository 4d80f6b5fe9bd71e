#pragma once

#include <memory>
#include <optional>

#include "engine/physics/rigidbody.h"

namespace engine {

namespace physics {
class Link;
struct LinkEnds;
struct Constraint;
}  // namespace physics

/// Ties the `Rigidbody` of its object to another or, without one, to the world. The two do not collide.
/// It hangs slack while the other is switched off or once it is destroyed. The way the two stand when the
/// joint wakes, or is connected, is its pose of rest.
class Joint : public Component {
public:
    static void Describe(Fields<Joint>& f);
    Joint();
    ~Joint() override;

    Ref<Rigidbody> ConnectedBody() const { return connectedBody; }
    void SetConnectedBody(Ref<Rigidbody> value);
    /// In the space of this object.
    void SetAnchor(Vec3 value);
    /// In the space of the connected body. Until it is set, it is where the anchor was at rest.
    void SetConnectedAnchor(Vec3 value);

    physics::Link& Internal() const { return *link; }

protected:
    std::optional<Vec3> connectedAnchor;

private:
    friend class physics::Link;

    virtual physics::Constraint MakeConstraint(const physics::LinkEnds& ends) const = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Rigidbody> connectedBody;
    Vec3 anchor;
    std::unique_ptr<physics::Link> link;
};

/// Pulls the anchors together; the connected one is the other body's origin unless it is set. However
/// strong it is, it hauls no faster than `maxSpeed`, and does not tear a chain of bodies apart.
class SpringJoint : public Joint {
public:
    static void Describe(Fields<SpringJoint>& f);
    SpringJoint() { connectedAnchor = kZero; }

    float Spring() const { return spring; }
    void SetSpring(float value);
    float Damper() const { return damper; }
    float MaxDistance() const { return maxDistance; }
    float MaxSpeed() const { return maxSpeed; }

private:
    physics::Constraint MakeConstraint(const physics::LinkEnds& ends) const override;

    float spring = 10;      // newtons a metre
    float damper = 0.2f;    // newtons for each m/s
    float maxDistance = 0;  // the length up to which it is slack
    float maxSpeed = 40;    // m/s
};

/// Lets the body turn about one axis.
class HingeJoint : public Joint {
public:
    static void Describe(Fields<HingeJoint>& f);

private:
    physics::Constraint MakeConstraint(const physics::LinkEnds& ends) const override;

    Vec3 axis = kRight;
    std::optional<Vec2> limits;  // the least and the greatest angle from rest
};

/// A ball joint: the limb swings within a cone about its direction at rest, and twists a little.
class RagdollJoint : public Joint {
public:
    static void Describe(Fields<RagdollJoint>& f);

private:
    physics::Constraint MakeConstraint(const physics::LinkEnds& ends) const override;

    Vec3 axis = kDown;  // along the limb
    float swing = 45;   // degrees each way, up to 80
    float twist = 20;
};

}  // namespace engine
