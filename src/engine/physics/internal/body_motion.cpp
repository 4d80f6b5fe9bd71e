// What a step does to a body before and after the solver.

#include <LinearMath/btTransformUtil.h>

#include "engine/physics/internal/body.h"
#include "engine/physics/internal/link.h"
#include "engine/physics/internal/narrow_phase.h"
#include "engine/physics/internal/simulation.h"

namespace engine::physics {
namespace {

constexpr float kTopSpeed = 500;  // m/s
constexpr float kTopSpin = 1000;  // rad/s, until the body's own cap applies in the step
// A kinematic body that moves faster has been put somewhere else, and must not fling what it lands on.
constexpr float kTopCarrySpeed = 60;
// To a continuous body, another counts as a wall when it has less than this share of its speed.
constexpr float kSlowShare = 0.25f;

// Gives 1 for a free axis and 0 for a frozen one, to multiply with: freezing y alone gives (1, 0,
// 1).
Vec3 FreeAxes(glm::bvec3 frozen) {
    return Vec3(glm::not_(frozen));
}

Vec3 Capped(Vec3 v, float limit) {
    // If the square overflows to infinity, or is NaN, the comparison fails and the vector goes on
    // to the careful path below.
    if (SqrLength(v) <= limit * limit) return v;
    // By axis first, since the length of a huge vector overflows.
    const Vec3 boxed = glm::clamp(v, -1e15f, 1e15f);
    // An infinite x has become 1e15, whose square still fits a float, and is cut to the limit. NaN
    // is not finite and gives zero.
    return IsFinite(boxed) ? ClampLength(boxed, limit) : kZero;
}

}  // namespace

void Body::SetVelocity(Vec3 value) {
    rigid.setLinearVelocity(ToBullet(Capped(value, kTopSpeed) * FreeAxes(settings.freeze.position)));
}

void Body::SetSpin(Vec3 value) {
    rigid.setAngularVelocity(ToBullet(Capped(value, kTopSpin) * FreeAxes(settings.freeze.rotation)));
}

void Body::Stop() {
    // Acceleration gathered but not yet spent would otherwise set the body going again in the next
    // `Prepare`.
    acceleration = angularAcceleration = velocityBefore = kZero;
    SetVelocity(kZero);
    SetSpin(kZero);
}

void Body::Wake() {
    // A kinematic body is left out, as `Prepare` sets its activation by whether it moved.
    if (IsDynamic()) rigid.activate(true);
}

void Body::ApplyFreeze() {
    rigid.setLinearFactor(ToBullet(FreeAxes(settings.freeze.position)));
    rigid.setAngularFactor(ToBullet(FreeAxes(settings.freeze.rotation)));
    // The factors only keep the solver from adding motion on a frozen axis; this takes away what
    // the body already has there.
    if (IsDynamic()) LimitVelocity();
}

void Body::Prepare(float step) {
    if (!IsDynamic()) {
        const bool moved = previous != pose;
        // A body that has just come to rest is still active and goes on once more, to get zero
        // velocity and be put to sleep. After that it returns here.
        if (!moved && !rigid.isActive()) return;
        btVector3 linear(0, 0, 0);
        btVector3 angular(0, 0, 0);
        // At a step of 0.02 s, a move of 1.2 m or more counts as a jump and carries no velocity.
        if (moved && Distance(previous.position, pose.position) < kTopCarrySpeed * step) {
            // `MoveTo` has already put the rigid body at the new pose, so its transform is the end
            // of the move and `previous` the start.
            btTransformUtil::calculateVelocity(ToBullet(previous * massFrame), rigid.getWorldTransform(),
                                               step, linear, angular);
        }
        rigid.setLinearVelocity(linear);
        rigid.setAngularVelocity(angular);
        rigid.forceActivationState(moved ? ACTIVE_TAG : ISLAND_SLEEPING);
        rigid.setDeactivationTime(0);
        velocityBefore = FromBullet(linear);
        previous = pose;
        if (moved) std::ranges::for_each(links, &Link::Wake);
        return;
    }
    // Taken for a sleeping body too, since a contact may wake it during the step, and
    // `StayOutOfWalls` then measures from here.
    coreBefore = Core();
    if (!rigid.isActive()) {
        velocityBefore = kZero;
        return;
    }
    rigid.setGravity(ToBullet(settings.useGravity ? kGravity : kZero));
    // The exchange spends the gathered acceleration once. A sleeping body has returned above and
    // keeps its own.
    const Vec3 velocity = FromBullet(rigid.getLinearVelocity()) + std::exchange(acceleration, kZero) * step;
    const Vec3 spin =
        FromBullet(rigid.getAngularVelocity()) + std::exchange(angularAcceleration, kZero) * step;
    // Dividing means that drag, however strong, slows but does not reverse: at 10 m/s, a drag of
    // 100 and a step of 0.02 give 10 / 3, where multiplying by 1 - 2 would give -10.
    SetVelocity(velocity / (1 + settings.drag * step));
    SetSpin(Capped(spin / (1 + settings.angularDrag * step), settings.maxAngularVelocity));
    // Read back, not copied from `velocity`, to have it after the cap and the frozen axes.
    velocityBefore = FromBullet(rigid.getLinearVelocity());
}

void Body::LimitVelocity() {
    SetVelocity(FromBullet(rigid.getLinearVelocity()));
    SetSpin(Capped(FromBullet(rigid.getAngularVelocity()), settings.maxAngularVelocity));
}

Vec3 Body::Core() const {
    return FromBullet(rigid.getWorldTransform() * ToBullet(core));
}

// The body is left a little way into the wall with its speed, so that the next step finds a real impact.
void Body::StayOutOfWalls() {
    const Vec3 reached = Core();
    // A body without solids has no core, and a core that moved less than its own radius is left to
    // the solver.
    if (coreRadius == 0 || SqrLength(reached - coreBefore) < coreRadius * coreRadius) return;
    rigid.translate(ToBullet(Unblocked(coreBefore, reached) - reached));
}

void Body::Nudge(Vec3 offset) {
    const Vec3 from = Core();
    offset *= FreeAxes(settings.freeze.position);
    rigid.translate(ToBullet(coreRadius == 0 ? offset : Unblocked(from, from + offset) - from));
}

// Gives how far the core may go from `from` towards `to`. It casts a ray for the core's centre and
// keeps the core's radius clear of what it hits.
Vec3 Body::Unblocked(Vec3 from, Vec3 to) const {
    const Ray ray{from, Normalized(to - from)};
    if (ray.direction == kZero) return to;
    const float length = Distance(from, to);
    const auto isWall = [&](const Fixture& other) {
        if (!std::ranges::any_of(solids, [&](const Fixture* own) { return own->CanTouch(other); }))
            return false;
        if (!other.body) return true;
        if (!rigid.checkCollideWith(&other.body->rigid)) return false;
        // Compares speeds from before the solver, which the impact has not changed yet. At 40 m/s,
        // another body counts as slow below 10.
        const bool slow = Length(other.body->velocityBefore) < Length(velocityBefore) * kSlowShare;
        return !other.body->IsDynamic() || (settings.continuous && slow);
    };

    LayerMask touched;
    for (const Fixture* own : solids) touched = touched | own->touches;
    // The core's surface is ahead of its centre by the radius, so a wall just past the end can
    // still block.
    float reach = length + coreRadius;
    float allowed = length;
    Service<Simulation>().index.Along(
        ray, reach, kZero, ColliderIndex::kSolids, touched, [&](const Fixture& other, Span span) {
            const std::optional<Impact> impact = isWall(other) ? CastRay(ray, span, other) : std::nullopt;
            if (!impact) return;
            reach = impact->distance;
            constexpr float kMostGlancing = 0.2f;
            // On a slanted wall the core touches before its centre is a radius away. With a radius
            // of 0.3 and a hit at 2, it stops at 1.7 head-on, but at 1.4 when `facing` is 0.5. The
            // floor of 0.2 limits the retreat to five radii.
            const float facing = std::max(-Dot(impact->normal, ray.direction), kMostGlancing);
            allowed = Clamp(impact->distance - coreRadius / facing, 0, length);
        });
    // An unhindered move gives `to` itself, free of rounding, so `StayOutOfWalls` then shifts the
    // body by exactly nothing.
    return allowed < length ? ray.At(allowed) : to;
}

}  // namespace engine::physics
