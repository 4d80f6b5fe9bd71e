#include "engine/physics/internal/link.h"

#include "engine/physics/internal/simulation.h"
#include "engine/physics/internal/spring.h"

namespace engine::physics {
namespace {

constexpr float kWidestGap = 0.04f;  // metres

LinkEnd EndOn(Rigidbody& component, const Pose& local) {
    Body& body = component.Internal();
    const Pose scaled{local.position * component.Owner().WorldScale(), local.rotation};
    return {&body, &body.rigid, body.MassFrame().Inverted() * scaled};
}

}  // namespace

void Link::Enable() {
    Service<Simulation>().links.push_back(this);
}

void Link::Disable() {
    Release();
    std::erase(Service<Simulation>().links, this);
}

void Link::TakeRestPose() {
    Release();
    ownBody = joint.GetComponent<Rigidbody>();
    toWorld = !joint.connectedBody;
    rest = {joint.Owner().TransformPoint(joint.anchor), joint.Owner().Rotation()};
    if (toWorld) return;
    const Object& other = joint.connectedBody->Owner();
    rest = {other.InverseTransformPoint(rest.position), Inverse(other.Rotation()) * rest.rotation};
}

void Link::Release() {
    if (!constraint.solved) return;
    Wake();
    Service<Simulation>().dynamics.removeConstraint(constraint.solved.get());
    constraint = {};
    for (Body* body : {ends.own.body, ends.other.body}) {
        if (body) std::erase(body->links, this);
    }
}

void Link::Wake() {
    for (Body* body : {ends.own.body, ends.other.body}) {
        if (body) body->Wake();
    }
}

void Link::Build() {
    const Ref<Rigidbody> other = joint.connectedBody;
    const auto ready = [](const Ref<Rigidbody>& body) { return body && body->Internal().IsSimulated(); };
    if (!ready(ownBody) || (!toWorld && !ready(other)) || other == ownBody) return;
    if (ownBody->IsKinematic() && (toWorld || other->IsKinematic())) return;

    Dynamics& dynamics = Service<Simulation>().dynamics;
    const Pose far{joint.connectedAnchor.value_or(rest.position), rest.rotation};
    ends = {EndOn(*ownBody, {joint.anchor}),
            toWorld ? LinkEnd{nullptr, &dynamics.ground, far} : EndOn(*other, far)};
    constraint = joint.MakeConstraint(ends);
    dynamics.addConstraint(constraint.solved.get(), true);
    for (Body* body : {ends.own.body, ends.other.body}) {
        if (body) body->links.push_back(this);
    }
    // Contacts that the two already have would go on holding them apart.
    if (!toWorld && !ends.own.body->IsKinOf(*ends.other.body)) dynamics.ForgetContacts(*ends.own.rigid);
    Wake();
}

void Link::Prepare(float step) {
    if (!constraint.solved) Build();
    if (constraint.spring) constraint.spring->Prepare(step);
}

bool Link::Tighten() {
    if (!constraint.solved || constraint.spring || !ends.own.IsDynamic() || !ends.other.IsDynamic())
        return false;
    btRigidBody& own = *ends.own.rigid;
    btRigidBody& other = *ends.other.rigid;
    if (!own.isActive() || !other.isActive()) return false;
    const Vec3 gap = ends.other.Point() - ends.own.Point();
    if (SqrLength(gap) < kWidestGap * kWidestGap) return false;

    // The lighter one gives way, and the other makes up for whatever a wall did not allow.
    const float share = own.getInvMass() / (own.getInvMass() + other.getInvMass());
    ends.own.body->Nudge(gap * share);
    ends.other.body->Nudge(ends.own.Point() - ends.other.Point());

    const Vec3 direction = Normalized(gap);
    const float parting = Dot(FromBullet(other.getLinearVelocity() - own.getLinearVelocity()), direction);
    if (parting > 0) {
        const btVector3 impulse = ToBullet(direction * parting / (own.getInvMass() + other.getInvMass()));
        own.applyCentralImpulse(impulse);
        other.applyCentralImpulse(-impulse);
    }
    return true;
}

Body* Link::Across(const Body& from) const {
    if (constraint.spring) return nullptr;
    return ends.own.body == &from ? ends.other.body : ends.own.body;
}

}  // namespace engine::physics
