/*
 * Answers casts and overlap questions against the collider index. The public functions check or
 * wrap their arguments and end in `Cast` or `Overlap`, which fetch the index through
 * `CurrentIndex` so that pending changes are applied first. The index proposes fixtures near the
 * path or bounds, the narrow phase tests them, and the results are put in order. A sphere is
 * treated as a capsule whose ends coincide, and numbers that are not finite are logged and give an
 * empty result.
 */
#include "engine/physics/queries.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/internal/narrow_phase.h"
#include "engine/physics/internal/simulation.h"

namespace engine::Physics {
namespace {

using namespace physics;

struct Filter {
    LayerMask mask;
    Triggers triggers;

    unsigned Sets() const {
        return triggers == Triggers::Collide ? ColliderIndex::kAll : ColliderIndex::kSolids;
    }
};

bool Accepts(bool finite) {
    if (!finite) LogError("refused a cast or an overlap that is not finite");
    return finite;
}

const ColliderIndex& CurrentIndex() {
    Simulation& simulation = Service<Simulation>();
    simulation.Sync();
    return simulation.index;
}

RaycastHit ToHit(const Fixture& fixture, const Impact& impact) {
    Rigidbody* body = fixture.body ? &fixture.body->component : nullptr;
    return {fixture.collider, fixture.collider.Owner(), body, impact.point, impact.normal, impact.distance};
}

/// Casts a ray, or `shape` when there is one. Gives the nearest hit, and adds every hit to `all` if given.
std::optional<RaycastHit> Cast(const Shape* shape, Vec3 origin, Vec3 direction, float distance, Filter filter,
                               std::vector<RaycastHit>* all) {
    // An infinite distance passes, as it is cut to `kFar` below; only NaN is refused.
    if (!Accepts(IsFinite(origin) && IsFinite(direction) && !std::isnan(distance))) return {};
    const Ray ray{origin, Normalized(direction)};
    // A zero direction or a distance of 0 or less finds nothing, and is not logged.
    if (ray.direction == kZero || distance <= 0) return {};

    std::optional<RaycastHit> nearest;
    float reach = std::min(distance, kFar);
    // The index is given a ray, so the shape's extents go along as padding; a plain ray needs
    // none.
    const Vec3 padding = shape ? shape->BoundsAt(ToBullet(shape->offset)).Extents() : kZero;
    CurrentIndex().Along(
        ray, reach, padding, filter.Sets(), filter.mask, [&](const Fixture& fixture, Span span) {
            if (!filter.mask.Has(fixture.layer)) return;
            const auto impact = shape ? Sweep(*shape, ray, span, fixture) : CastRay(ray, span, fixture);
            if (!impact) return;
            // With a list, the reach stays whole and hits that start inside are kept, while the
            // returned `nearest` stays empty.
            if (all) return all->push_back(ToHit(fixture, *impact));
            if (impact->startedInside) return;
            // Distances are not compared here: each hit replaces the last, so the search has to
            // heed the shortened reach for the final one to be the nearest. After a hit at 5, one
            // at 8 must not get this far.
            reach = impact->distance;
            nearest = ToHit(fixture, *impact);
        });
    // Stable, so hits at equal distance stay in the order they were found.
    if (all) std::ranges::stable_sort(*all, {}, &RaycastHit::distance);
    return nearest;
}

std::optional<RaycastHit> CastCapsule(Vec3 a, Vec3 b, float radius, Vec3 direction, float distance,
                                      Filter filter, std::vector<RaycastHit>* all) {
    if (!Accepts(IsFinite(a) && IsFinite(b) && std::isfinite(radius))) return {};
    const Shape capsule = Shape::Capsule(a, b, radius);
    // The sweep starts from the capsule's own offset, so `a` and `b` set both its form and its
    // origin.
    return Cast(&capsule, capsule.offset.position, direction, distance, filter, all);
}

std::vector<Ref<Collider>> Overlap(const Shape& shape, Filter filter) {
    const btTransform placement = ToBullet(shape.offset);
    std::vector<const Fixture*> found;
    CurrentIndex().Within(shape.BoundsAt(placement), filter.Sets(), filter.mask, [&](const Fixture& fixture) {
        if (filter.mask.Has(fixture.layer) && Overlaps(*shape.Convex(), placement, fixture)) {
            found.push_back(&fixture);
        }
    });
    const Vec3 center = shape.offset.position;
    std::ranges::sort(found, {}, [&](const Fixture* fixture) {
        // Sorted by squared distance to the nearest point of the bounds, then by id. Two bounds
        // that both hold the centre tie at 0, and the id keeps their order repeatable.
        return std::pair(SqrLength(fixture->bounds.ClosestPoint(center) - center), fixture->Id());
    });
    std::vector<Ref<Collider>> colliders;
    colliders.reserve(found.size());
    for (const Fixture* fixture : found) colliders.emplace_back(fixture->collider);
    return colliders;
}

}  // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float distance, LayerMask mask,
                                  Triggers triggers) {
    return Cast(nullptr, origin, direction, distance, {mask, triggers}, nullptr);
}

std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float distance, LayerMask mask,
                                   Triggers triggers) {
    std::vector<RaycastHit> hits;
    Cast(nullptr, origin, direction, distance, {mask, triggers}, &hits);
    return hits;
}

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) {
    // The difference serves as direction and is normalised later, so the length goes separately:
    // from the origin to (3, 4, 0) it is 5. Equal points give a zero direction and so no hit.
    return Raycast(from, to - from, Distance(from, to), mask, triggers);
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance,
                                     LayerMask mask, Triggers triggers) {
    return CapsuleCast(origin, origin, radius, direction, distance, mask, triggers);
}

std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float distance,
                                      LayerMask mask, Triggers triggers) {
    return CapsuleCastAll(origin, origin, radius, direction, distance, mask, triggers);
}

std::optional<RaycastHit> CapsuleCast(Vec3 a, Vec3 b, float radius, Vec3 direction, float distance,
                                      LayerMask mask, Triggers triggers) {
    return CastCapsule(a, b, radius, direction, distance, {mask, triggers}, nullptr);
}

std::vector<RaycastHit> CapsuleCastAll(Vec3 a, Vec3 b, float radius, Vec3 direction, float distance,
                                       LayerMask mask, Triggers triggers) {
    std::vector<RaycastHit> hits;
    CastCapsule(a, b, radius, direction, distance, {mask, triggers}, &hits);
    return hits;
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    return OverlapCapsule(center, center, radius, mask, triggers);
}

std::vector<Ref<Collider>> OverlapCapsule(Vec3 a, Vec3 b, float radius, LayerMask mask, Triggers triggers) {
    if (!Accepts(IsFinite(a) && IsFinite(b) && std::isfinite(radius))) return {};
    return Overlap(Shape::Capsule(a, b, radius), {mask, triggers});
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask mask,
                                      Triggers triggers) {
    if (!Accepts(IsFinite(center) && IsFinite(halfSize) && IsFinite(rotation))) return {};
    // The sign of a half size is dropped, so (-1, 2, 1) gives the same box as (1, 2, 1).
    Shape box = Shape::Box(center, glm::abs(halfSize));
    box.offset.rotation = rotation;
    return Overlap(box, {mask, triggers});
}

}  // namespace engine::Physics
