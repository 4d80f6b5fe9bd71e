/*
 * Lets joints be set up from described properties and turns each kind into a Bullet constraint.
 * The base class passes waking, enabling and disabling on to its link, and each subclass builds
 * its own constraint in `MakeConstraint` from the two ends it is given. A change of connected body
 * or anchor after waking takes the rest pose again, whereas a new connected anchor releases the
 * link.
 */
#include "engine/physics/joints.h"

#include "engine/content/describe.h"
#include "engine/core/log.h"
#include "engine/physics/internal/link.h"
#include "engine/physics/internal/spring.h"

namespace engine {

using physics::Constraint;
using physics::LinkEnds;

REGISTER_TYPE(Joint);
REGISTER_TYPE(SpringJoint);
REGISTER_TYPE(HingeJoint);
REGISTER_TYPE(RagdollJoint);

void Joint::Describe(Fields<Joint>& f) {
    f.Property("connectedBody", &Joint::ConnectedBody, &Joint::SetConnectedBody);
    f.Property(
        "anchor", [](Joint& self) { return self.anchor; }, &Joint::SetAnchor);
    f.Property(
        "connectedAnchor", [](Joint& self) { return self.connectedAnchor; },
        [](Joint& self, std::optional<Vec3> value) {
            // An empty value leaves the connected anchor as it is, so one that was set cannot be
            // cleared this way.
            if (value) self.SetConnectedAnchor(*value);
        });
}

Joint::Joint() : link(std::make_unique<physics::Link>(*this)) {}

Joint::~Joint() = default;

void Joint::Awake() {
    if (!GetComponent<Rigidbody>()) LogError("{}: a joint needs a Rigidbody", Owner().Path());
    link->TakeRestPose();
}

void Joint::OnEnable() {
    link->Enable();
}

void Joint::OnDisable() {
    link->Disable();
}

void Joint::SetConnectedBody(Ref<Rigidbody> value) {
    connectedBody = value;
    // Before waking there is nothing to redo, since `Awake` takes the pose itself.
    if (HasAwoken()) link->TakeRestPose();
}

void Joint::SetAnchor(Vec3 value) {
    if (!IsFinite(value)) return LogError("{}: refused an anchor that is not finite", Owner().Path());
    anchor = value;
    if (HasAwoken()) link->TakeRestPose();
}

void Joint::SetConnectedAnchor(Vec3 value) {
    if (!IsFinite(value)) return LogError("{}: refused an anchor that is not finite", Owner().Path());
    connectedAnchor = value;
    link->Release();
}

void SpringJoint::Describe(Fields<SpringJoint>& f) {
    f.Property("spring", &SpringJoint::Spring, &SpringJoint::SetSpring);
    f.Field("damper", &SpringJoint::damper);
    f.Field("maxDistance", &SpringJoint::maxDistance);
    f.Field("maxSpeed", &SpringJoint::maxSpeed);
}

void SpringJoint::SetSpring(float value) {
    if (!std::isfinite(value)) return LogError("{}: refused a spring that is not finite", Owner().Path());
    // A negative spring becomes 0, which gives no pull.
    spring = std::max(value, 0.0f);
}

Constraint SpringJoint::MakeConstraint(const LinkEnds& ends) const {
    auto made = std::make_unique<physics::Spring>(*this, ends);
    // Read before the move, which leaves `made` empty; the object itself stays where it is, so the
    // pointer remains good.
    physics::Spring* asSpring = made.get();
    return {std::move(made), asSpring};
}

void HingeJoint::Describe(Fields<HingeJoint>& f) {
    f.Field("axis", &HingeJoint::axis);
    f.Field("limits", &HingeJoint::limits);
}

Constraint HingeJoint::MakeConstraint(const LinkEnds& ends) const {
    // Bullet's hinge turns about the z axis of its frames, so both frames are turned to lay that
    // on `axis`.
    const Quat turn = FromToRotation(kForward, axis);
    auto hinge = std::make_unique<btHingeConstraint>(ends.own.Rigid(), ends.other.Rigid(),
                                                     ends.own.Frame(turn), ends.other.Frame(turn));
    if (limits) hinge->setLimit(limits->x * kDegToRad, limits->y * kDegToRad);
    return {std::move(hinge)};
}

void RagdollJoint::Describe(Fields<RagdollJoint>& f) {
    f.Field("axis", &RagdollJoint::axis);
    f.Field("swing", &RagdollJoint::swing);
    f.Field("twist", &RagdollJoint::twist);
}

Constraint RagdollJoint::MakeConstraint(const LinkEnds& ends) const {
    // Bullet's cone takes twist about the x axis of its frames, which the turn lays along the
    // limb.
    const Quat turn = FromToRotation(kRight, axis);
    auto cone = std::make_unique<btConeTwistConstraint>(ends.own.Rigid(), ends.other.Rigid(),
                                                        ends.own.Frame(turn), ends.other.Frame(turn));
    // In a wider cone the solver cannot tell swing from twist, and the limb thrashes for ever.
    constexpr float kWidestSwing = 80;
    const float span = std::min(swing, kWidestSwing) * kDegToRad;
    // Equal spans make the cone round. A swing of 120 is cut to 80, about 1.4 radians.
    cone->setLimit(span, span, twist * kDegToRad);
    return {std::move(cone)};
}

}  // namespace engine
