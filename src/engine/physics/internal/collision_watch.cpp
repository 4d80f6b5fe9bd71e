/*
 * Turns the contacts that the solver found in a step into enter, stay and exit calls on the
 * behaviours of both colliders. `Gather` moves the last step's contacts into `before` and fills
 * `now` from the dispatcher's manifolds; `Deliver` compares the two lists, so it has to come
 * after. The points of all contacts lie in one shared array, in which a contact keeps its first
 * place and its count, and which serves only `now`.
 */
#include "engine/physics/internal/collision_watch.h"

namespace engine::physics {
namespace {

constexpr float kTouchingGap = 0.02f;  // metres

bool IsHeard(const Fixture& fixture) {
    return AnyListener(fixture.collider, [](const Behaviour&) { return true; });
}

Vec3 VelocityBefore(const Collider& collider) {
    const Body* body = collider.Internal().body;
    return body ? body->velocityBefore : kZero;
}

}  // namespace

void CollisionWatch::Gather(Dynamics& dynamics) {
    std::swap(before, now);
    now.clear();
    points.clear();
    btDispatcher& dispatcher = *dynamics.getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() > 0) Add(manifold);
    }
    std::ranges::sort(now, {}, &Touch::Key);
}

void CollisionWatch::Add(const btPersistentManifold& manifold) {
    const Fixture& first = Dynamics::FixtureAt(manifold, 0);
    const Fixture& second = Dynamics::FixtureAt(manifold, 1);
    if (!IsHeard(first) && !IsHeard(second)) return;

    Contact contact(first, second);
    contact.firstPoint = points.size();
    // `Contact` may order the two colliders otherwise than the manifold does. The library's normal
    // points from its second side towards its first, so this sign makes it point towards `a`.
    const float side = contact.a.Get() == &first.collider ? 1 : -1;
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // The library keeps points that have drawn a little apart. One with a gap of 0.03 counts
        // only if the solver pushed on it, one with a gap of 0.01 counts in either case.
        if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0) continue;
        const Vec3 normal = FromBullet(point.m_normalWorldOnB) * side;
        points.push_back({FromBullet(point.getPositionWorldOnB()), normal});
        contact.impulse += normal * point.getAppliedImpulse();
    }
    contact.pointCount = points.size() - contact.firstPoint;
    contact.relativeVelocity = VelocityBefore(*contact.b) - VelocityBefore(*contact.a);
    contact.awake = manifold.getBody0()->isActive() || manifold.getBody1()->isActive();
    // A pair whose points were all passed over counts as apart, and so gets its exit call if it
    // touched before.
    if (contact.pointCount > 0) now.push_back(contact);
}

void CollisionWatch::TellBoth(const Contact& contact, Call call) const {
    const auto first = points.begin() + static_cast<ptrdiff_t>(contact.firstPoint);
    Collision collision{contact.b,
                        contact.b->AttachedRigidbody(),
                        contact.a,
                        {first, first + static_cast<ptrdiff_t>(contact.pointCount)},
                        contact.relativeVelocity,
                        contact.impulse};
    const auto tell = [&](Behaviour& behaviour) { (behaviour.*call)(collision); };
    Tell(*contact.a, tell);

    // The same contact as `b` sees it: sides, velocity, impulse and normals all turn round.
    // `collision` has its own copy of the points, so the shared ones stay as `a` sees them.
    std::swap(collision.collider, collision.ownCollider);
    collision.rigidbody = contact.a->AttachedRigidbody();
    collision.relativeVelocity *= -1;
    collision.impulse *= -1;
    for (ContactPoint& point : collision.contacts) point.normal *= -1;
    Tell(*contact.b, tell);
}

void CollisionWatch::Deliver() const {
    const auto ended = [this](const Contact& contact) {
        // The indices of an ended contact refer to points that `Gather` has since cleared, so a
        // fresh contact without points is told instead.
        TellBoth(Contact(contact.a->Internal(), contact.b->Internal()), &Behaviour::OnCollisionExit);
    };
    CompareTouches(before, now, ended, [this](const Contact& contact, bool isNew) {
        if (isNew) return TellBoth(contact, &Behaviour::OnCollisionEnter);
        if (contact.awake &&
            (Wants(*contact.a, Hook::CollisionStay) || Wants(*contact.b, Hook::CollisionStay))) {
            TellBoth(contact, &Behaviour::OnCollisionStay);
        }
    });
}

}  // namespace engine::physics
