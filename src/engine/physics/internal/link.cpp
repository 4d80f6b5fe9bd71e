/*
 * Keeps a joint alive as a Bullet constraint and closes the gaps that the solver leaves in it.
 * TakeRestPose notes where the joint sits; in each step Prepare builds the constraint if there is
 * none, and once the solver has run Tighten moves bodies that are still too far apart. Release
 * lets the constraint go, and a later Prepare builds it anew from the same rest pose. Bodies list
 * their built links, and Chain walks those lists to find what must move as one.
 */
#include "engine/physics/internal/link.h"

#include "engine/physics/internal/simulation.h"
#include "engine/physics/internal/spring.h"

namespace engine::physics {
namespace {

constexpr float kWidestGap = 0.04f;  // metres

LinkEnd EndOn(Rigidbody& component, const Pose& local) {
    Body& body = component.Internal();
    // The anchor is given before scaling, so at a scale of 2 an anchor at 0.5 lies 1 metre from
    // the object's origin.
    const Pose scaled{local.position * component.Owner().WorldScale(), local.rotation};
    return {&body, &body.rigid, body.MassFrame().Inverted() * scaled};
}

/// The lighter one gives way, and the other makes up for whatever a wall did not allow.
void DrawTogether(const LinkEnd& a, const LinkEnd& b, Vec3 gap) {
    // With masses of 1 and 3 kg the inverse masses are 1 and 1/3, so `a` takes 3/4 of the gap.
    // What is left for `b` is measured after that move.
    const float lightness = a.rigid->getInvMass() + b.rigid->getInvMass();
    a.body->Nudge(gap * a.rigid->getInvMass() / lightness);
    b.body->Nudge(a.Point() - b.Point());

    const Vec3 direction = Normalized(gap);
    // Positive when the two move apart. The impulses cancel just that speed; a closing speed is
    // left alone.
    const float parting = Dot(b.body->component.Velocity() - a.body->component.Velocity(), direction);
    const btVector3 impulse = ToBullet(direction * std::max(parting, 0.0f) / lightness);
    a.rigid->applyCentralImpulse(impulse);
    b.rigid->applyCentralImpulse(-impulse);
}

/// The holder cannot give way, so everything that hangs from it does.
void DragChain(const LinkEnd& held, const LinkEnd& holder, Vec3 gap) {
    const Chain chain(*held.body);
    for (Body* body : chain.bodies) body->Nudge(gap);
    // Adds only the speed that is missing along the gap: a holder at 3 m/s and a chain at 1 m/s
    // give 2.
    const Vec3 direction = Normalized(gap);
    chain.AddVelocity(direction * std::max(Dot(holder.Velocity() - chain.velocity, direction), 0.0f));
}

}  // namespace

// The list grows while it is walked, hence the index, and the count keeps a ring of joints from
// going round forever. Velocity is weighted by mass: 2 kg at 3 m/s and 1 kg at rest give 2 m/s.
Chain::Chain(Body& first) : bodies{&first} {
    for (size_t i = 0; i < bodies.size(); ++i) {
        const Body& body = *bodies[i];
        mass += body.settings.mass;
        velocity += body.component.Velocity() * body.settings.mass;
        for (const Link* link : body.links) {
            Body* next = link->Across(body);
            if (next && next->IsDynamic() && std::ranges::count(bodies, next) == 0) bodies.push_back(next);
        }
    }
    velocity /= mass;
}

void Chain::AddVelocity(Vec3 change) const {
    for (Body* body : bodies) body->SetVelocity(body->component.Velocity() + change);
}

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
    // Remembered here, so that a joint whose connected body has since gone is not built against
    // the world instead.
    toWorld = !joint.connectedBody;
    rest = {joint.Owner().TransformPoint(joint.anchor), joint.Owner().Rotation()};
    if (toWorld) return;
    const Object& other = joint.connectedBody->Owner();
    rest = {other.InverseTransformPoint(rest.position), Inverse(other.Rotation()) * rest.rotation};
}

void Link::Release() {
    if (!constraint.solved) return;
    Wake();
    // The dynamics world holds a bare pointer, so the constraint must leave it before the next
    // line destroys it.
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
    // A constraint needs at least one end that it can move.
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
    if (!constraint.solved || constraint.spring) return false;
    if (!(ends.own.IsDynamic() ? ends.own : ends.other).rigid->isActive()) return false;
    const Vec3 gap = ends.other.Point() - ends.own.Point();
    // Past this line the gap is at least 4 cm long, so both helpers can normalize it.
    if (SqrLength(gap) < kWidestGap * kWidestGap) return false;

    if (!ends.other.IsDynamic()) {
        DragChain(ends.own, ends.other, gap);
    } else if (!ends.own.IsDynamic()) {
        DragChain(ends.other, ends.own, -gap);
    } else {
        DrawTogether(ends.own, ends.other, gap);
    }
    return true;
}

Body* Link::Across(const Body& from) const {
    if (constraint.spring) return nullptr;
    return ends.own.body == &from ? ends.other.body : ends.own.body;
}

}  // namespace engine::physics
