/*
 * Answers rays, sweeps, overlaps and nearest-point queries against one fixture. A ray is taken
 * into the fixture's space, where Enter picks a method by shape type, and the hit is taken back to
 * the world. Overlaps compares cores, which are shapes without their margins: two convex shapes
 * overlap when their cores come nearer than the sum of the margins. It tries a direct formula
 * first, then cheap bounds on the distance, and the general search last. A triangle mesh goes
 * through the same test one triangle at a time, and Sweep uses it to see whether it starts inside
 * a convex fixture.
 */
#include "engine/physics/internal/narrow_phase.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>

namespace engine::physics {
namespace {

/// Where a ray enters a shape, in the shape's space.
struct Entry {
    float distance = 0;
    // Need not be of unit length: a sphere gives one as long as its radius. CastRay normalizes it.
    Vec3 normal;
};

// Boxes and spheres take most rays, and the general method is both slower and a centimetre out.
std::optional<Entry> EnterBox(const Ray& ray, Vec3 half) {
    Entry entry{-1};
    float exit = BT_LARGE_FLOAT;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(ray.direction[i]) < 1e-9f) {
            // A ray parallel to these two planes either misses the box or is not limited by them.
            if (std::abs(ray.origin[i]) > half[i]) return {};
            continue;
        }
        const float side = Sign(ray.direction[i]);
        const float near = (-side * half[i] - ray.origin[i]) / ray.direction[i];
        exit = std::min(exit, (side * half[i] - ray.origin[i]) / ray.direction[i]);
        if (near <= entry.distance) continue;
        // A fresh entry also clears the normal that an earlier axis set.
        entry = {near};
        entry.normal[i] = -side;
    }
    // The distance is still negative if the ray starts inside the box or has it behind, and both
    // count as a miss.
    if (entry.distance < 0 || entry.distance > exit) return {};
    return entry;
}

// Needs a direction of unit length. With a radius of 1, a ray from x = -3 along +x passes nearest
// the centre at 3; half the chord is 1, so it enters at 2. A start inside gives a negative
// distance and so a miss.
std::optional<Entry> EnterSphere(const Ray& ray, float radius) {
    const float toNearest = -Dot(ray.origin, ray.direction);
    const float halfChordSquared = radius * radius - SqrLength(ray.At(toNearest));
    if (halfChordSquared < 0) return {};
    const float distance = toNearest - std::sqrt(halfChordSquared);
    if (distance < 0) return {};
    return Entry{distance, ray.At(distance)};
}

std::optional<Entry> EnterTriangles(const Ray& ray, float length, const btScaledBvhTriangleMeshShape& mesh) {
    struct Nearest : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btScalar reportHit(const btVector3& faceNormal, btScalar fraction, int, int) override {
            normal = FromBullet(faceNormal);
            // The returned fraction becomes the new limit, so that later triangles report only if
            // they are nearer, and the normal kept last belongs to the nearest hit.
            return fraction;
        }
        std::optional<Vec3> normal;
    };
    const Vec3 scale = FromBullet(mesh.getLocalScaling());
    // The child mesh is unscaled, so the ray is shrunk instead; the fraction along it stays the
    // same. Shape::Triangles makes no shape for a scale near zero, which keeps this division
    // sound.
    Nearest nearest(ToBullet(ray.origin / scale), ToBullet(ray.At(length) / scale),
                    Nearest::kF_FilterBackfaces);
    const_cast<btBvhTriangleMeshShape*>(mesh.getChildShape())
        ->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (!nearest.normal) return {};
    // Normals scale inversely to points: at a scale of (2, 1, 1) the normal (1, 1, 0) turns into
    // (0.5, 1, 0).
    return Entry{nearest.m_hitFraction * length, *nearest.normal / scale};
}

std::optional<Entry> EnterConvex(const Ray& ray, float length, const btCollisionShape& shape) {
    const btTransform from = ToBullet(Pose{ray.origin});
    const btTransform to = ToBullet(Pose{ray.At(length)});
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    // `hasHit` goes by the object recorded with the hit, so passing null would make each hit look
    // like a miss.
    btCollisionObject standIn;
    btCollisionWorld::rayTestSingle(from, to, &standIn, &shape, btTransform::getIdentity(), result);
    if (!result.hasHit()) return {};
    return Entry{result.m_closestHitFraction * length, FromBullet(result.m_hitNormalWorld)};
}

std::optional<Entry> Enter(const Ray& ray, float length, const btCollisionShape& shape) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            // The extents with margin are the full size of the box, whereas the overlap tests
            // below use those without it.
            return EnterBox(ray,
                            FromBullet(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin()));
        case SPHERE_SHAPE_PROXYTYPE:
            return EnterSphere(ray, static_cast<const btSphereShape&>(shape).getRadius());
        case SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE:
            return EnterTriangles(ray, length, static_cast<const btScaledBvhTriangleMeshShape&>(shape));
        default: return EnterConvex(ray, length, shape);
    }
}

/// The nearest points of two shapes without their margins; nothing when even those overlap.
std::optional<std::pair<Vec3, Vec3>> NearestCores(const btConvexShape& a, const btTransform& atA,
                                                  const btConvexShape& b, const btTransform& atB) {
    btGjkEpaSolver2::sResults result;
    // The vector is just the direction in which the search begins.
    if (!btGjkEpaSolver2::Distance(&a, atA, &b, atB, btVector3(1, 0, 0), result)) return {};
    return std::pair(FromBullet(result.witnesses[0]), FromBullet(result.witnesses[1]));
}

/// The core of a box, a capsule or a sphere as a box in the world: for a capsule the line at its heart, for a
/// sphere its middle. None for other shapes.
struct BoxCore {
    static std::optional<BoxCore> Of(const btConvexShape& shape, const btTransform& placement) {
        switch (shape.getShapeType()) {
            case BOX_SHAPE_PROXYTYPE:
                // Bullet takes the margin out of a box's extents, so a half size of 0.5 with a
                // margin of 0.04 has a core of 0.46. Core and margin together make a box with
                // rounded corners.
                return BoxCore{placement,
                               static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin()};
            case SPHERE_SHAPE_PROXYTYPE: return BoxCore{placement, btVector3(0, 0, 0), true};
            case CAPSULE_SHAPE_PROXYTYPE: {
                const auto& capsule = static_cast<const btCapsuleShape&>(shape);
                btVector3 half(0, 0, 0);
                half[capsule.getUpAxis()] = capsule.getHalfHeight();
                return BoxCore{placement, half, true};
            }
            default: return {};
        }
    }

    // Meant for round cores, where at most one component of `half` is not zero. For a box it would
    // be a diagonal.
    std::pair<btVector3, btVector3> Line() const { return {placement * -half, placement * half}; }
    btVector3 Middle() const { return placement.getOrigin(); }
    /// Where its shadow on `axis` begins and ends.
    std::pair<float, float> Shadow(const btVector3& axis) const {
        const float middle = Middle().dot(axis);
        // Multiplying from the left turns the axis into the box's own space. For half sizes (1, 2,
        // 0) and the axis (0.6, 0.8, 0) the reach is 0.6 + 1.6 = 2.2.
        const float reach = (axis * placement.getBasis()).absolute().dot(half);
        return {middle - reach, middle + reach};
    }
    // The normals of a box's faces run along its edges.
    std::array<btVector3, 3> Faces() const { return Edges(); }
    std::array<btVector3, 3> Edges() const {
        const btMatrix3x3& axes = placement.getBasis();
        return {axes.getColumn(0), axes.getColumn(1), axes.getColumn(2)};
    }
    btVector3 Closest(const btVector3& point) const {
        btVector3 local = placement.invXform(point);
        // Raises each coordinate to at least -half, and the next line lowers it to at most half. A
        // point inside stays where it is.
        local.setMax(-half);
        local.setMin(half);
        return placement * local;
    }

    btTransform placement;
    btVector3 half;
    bool round = false;  // its margin is its radius
};

/// A triangle of a mesh, in the world; it has no margin.
struct TriangleCore {
    TriangleCore(const btTriangleShape& triangle, const btTransform& placement)
        : corners{placement * triangle.m_vertices1[0], placement * triangle.m_vertices1[1],
                  placement * triangle.m_vertices1[2]} {}

    btVector3 Middle() const { return (corners[0] + corners[1] + corners[2]) / 3; }
    std::pair<float, float> Shadow(const btVector3& axis) const {
        const auto [low, high] =
            std::minmax({corners[0].dot(axis), corners[1].dot(axis), corners[2].dot(axis)});
        return {low, high};
    }
    std::array<btVector3, 1> Faces() const {
        return {Unit((corners[1] - corners[0]).cross(corners[2] - corners[0]))};
    }
    std::array<btVector3, 3> Edges() const {
        return {Unit(corners[1] - corners[0]), Unit(corners[2] - corners[1]), Unit(corners[0] - corners[2])};
    }
    btVector3 Closest(const btVector3& point) const {
        btVoronoiSimplexSolver solver;
        btSubSimplexClosestResult closest;
        solver.closestPtPointTriangle(point, corners[0], corners[1], corners[2], closest);
        return closest.m_closestPointOnSimplex;
    }

    // A triangle without area gives a zero vector here rather than a division by zero, and
    // LeastApart skips it as too short an axis.
    static btVector3 Unit(const btVector3& v) {
        const float length = v.length();
        return length > 0 ? v / length : v;
    }

    std::array<btVector3, 3> corners;
};

/// How near two segments come: the closest points of each, clamped to their ends.
float SegmentDistance(const std::pair<btVector3, btVector3>& one,
                      const std::pair<btVector3, btVector3>& other) {
    constexpr float kPoint = 1e-12f;
    const btVector3 d1 = one.second - one.first;
    const btVector3 d2 = other.second - other.first;
    const btVector3 r = one.first - other.first;
    const float a = d1.length2();
    const float e = d2.length2();
    const float f = d2.dot(r);
    float s = 0;
    float t = 0;
    if (a <= kPoint) {
        t = e <= kPoint ? 0 : Clamp01(f / e);
    } else if (const float c = d1.dot(r); e <= kPoint) {
        s = Clamp01(-c / a);
    } else {
        const float b = d1.dot(d2);
        const float denominator = a * e - b * b;
        // Parallel segments have no single nearest pair, so the search starts from the first end.
        s = denominator > 0 ? Clamp01((b * f - c * e) / denominator) : 0;
        t = (b * s + f) / e;
        if (t < 0 || t > 1) {
            t = Clamp01(t);
            // Clamping `t` moved the point on the other segment, so the nearest `s` has to be
            // found again.
            s = Clamp01((t * b - c) / a);
        }
    }
    return (one.first + d1 * s).distance(other.first + d2 * t);
}

// Each step of nearest points, from either side in turn, can only bring them nearer together.
template <class A, class B>
float MostApart(const A& a, const B& b) {
    // The distance is between two real points of the cores, so stopping early can make it too long
    // but never too short.
    constexpr int kSteps = 3;
    btVector3 onA = a.Closest(b.Middle());
    btVector3 onB = b.Closest(onA);
    for (int i = 1; i < kSteps; ++i) {
        onA = a.Closest(onB);
        onB = b.Closest(onA);
    }
    return onA.distance(onB);
}

// The widest gap that a line through both shows: their faces and the lines across each pair of edges.
template <class A, class B>
float LeastApart(const A& a, const B& b) {
    // Lines across edges that are nearly parallel lose their precision when made of unit length.
    constexpr float kShortestAxis = 0.1f;
    float widest = 0;
    const auto across = [&](const btVector3& axis) {
        const float length = axis.length();
        if (length < kShortestAxis) return;
        const auto [lowA, highA] = a.Shadow(axis);
        const auto [lowB, highB] = b.Shadow(axis);
        // Shadows grow with the axis, hence the division: on an axis of length 0.5, shadows of 0
        // to 0.5 and 1.5 to 2 are 1 apart, which is a real gap of 2. Overlapping shadows give a
        // negative gap and leave `widest` as it was.
        widest = std::max(widest, std::max(lowB - highA, lowA - highB) / length);
    };
    for (const btVector3& face : a.Faces()) across(face);
    for (const btVector3& face : b.Faces()) across(face);
    for (const btVector3& one : a.Edges()) {
        for (const btVector3& other : b.Edges()) across(one.cross(other));
    }
    return widest;
}

// Far wider than the rounding of either these or the general search, so that both always agree.
constexpr float kDoubt = 1e-3f;

/// Whether the two cores come nearer than `reach`, where their bounds make it plain; nothing where only the
/// general search can tell.
template <class A, class B>
std::optional<bool> PlainlyWithin(const A& a, const B& b, float reach) {
    // With a reach of 0.5, an upper bound under 0.499 means yes and a lower bound over 0.501 means
    // no. Whatever falls between goes to NearestCores.
    if (MostApart(a, b) < reach - kDoubt) return true;
    if (LeastApart(a, b) > reach + kDoubt) return false;
    return {};
}

bool ConvexOverlap(const btConvexShape& a, const btTransform& atA, const btConvexShape& b,
                   const btTransform& atB) {
    // Hit boxes and sensors are capsules and spheres, and a trigger meets them in every frame that they move.
    // Their margins are their radii. Most of the rest are boxes: zones, and the limbs and props in them.
    const float reach = a.getMargin() + b.getMargin();
    const std::optional<BoxCore> one = BoxCore::Of(a, atA);
    const std::optional<BoxCore> other = one ? BoxCore::Of(b, atB) : std::nullopt;
    if (other && one->round && other->round) return SegmentDistance(one->Line(), other->Line()) < reach;
    std::optional<bool> within;
    if (other) {
        within = PlainlyWithin(*one, *other, reach);
    } else if (one && b.getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
        within = PlainlyWithin(*one, TriangleCore(static_cast<const btTriangleShape&>(b), atB), reach);
    }
    if (within) return *within;
    const auto cores = NearestCores(a, atA, b, atB);
    // No result means that the cores themselves overlap. Shapes that exactly touch do not count.
    return !cores || Distance(cores->first, cores->second) < reach;
}

}  // namespace

std::optional<Impact> CastRay(const Ray& ray, Span span, const Fixture& fixture) {
    // The ray is made to start at `span.from`, so distances found in the fixture's space need that
    // added back: a span from 2 to 10 with an entry at 3 gives a hit at 5.
    const Ray local{FromBullet(fixture.placement.invXform(ToBullet(ray.At(span.from)))),
                    FromBullet(ToBullet(ray.direction) * fixture.placement.getBasis())};
    const std::optional<Entry> entry = Enter(local, span.to - span.from, *fixture.shape.geometry);
    // The box and sphere methods do not know the length of the ray, so a hit past its end is
    // dropped here.
    if (!entry || span.from + entry->distance > span.to) return {};
    const float distance = span.from + entry->distance;
    return Impact{distance, ray.At(distance),
                  Normalized(FromBullet(fixture.placement.getBasis() * ToBullet(entry->normal)))};
}

std::optional<Impact> Sweep(const Shape& shape, const Ray& ray, Span span, const Fixture& fixture) {
    // Only the rotation of the offset is used, because the ray already carries the shape's centre.
    const btTransform from = ToBullet(Pose{ray.At(span.from), shape.offset.rotation});
    const btTransform to = ToBullet(Pose{ray.At(span.to), shape.offset.rotation});
    // Starting against one triangle of a mesh must not hide its others.
    if (span.from == 0 && fixture.shape.Convex() && Overlaps(*shape.Convex(), from, fixture)) {
        return Impact{0, ray.origin, -ray.direction, true};
    }
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionObject standIn;
    btCollisionWorld::objectQuerySingle(shape.Convex(), from, to, &standIn, fixture.shape.geometry.get(),
                                        fixture.placement, result, 0);
    if (!result.hasHit()) return {};
    // The fraction covers the span alone: 0.25 of a span from 2 to 6 is a distance of 3.
    return Impact{Lerp(span.from, span.to, result.m_closestHitFraction), FromBullet(result.m_hitPointWorld),
                  Normalized(FromBullet(result.m_hitNormalWorld))};
}

bool Overlaps(const btConvexShape& shape, const btTransform& placement, const Fixture& fixture) {
    if (const btConvexShape* convex = fixture.shape.Convex()) {
        return ConvexOverlap(shape, placement, *convex, fixture.placement);
    }
    struct AnyTriangle : btTriangleCallback {
        AnyTriangle(const btConvexShape& shape, const btTransform& local) : shape(shape), local(local) {}
        void processTriangle(btVector3* corners, int, int) override {
            // The walk over the triangles cannot be stopped from here, so the rest are passed over
            // once one has been found.
            if (found) return;
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // TriangleCore has no margin, and Bullet's default one would widen the reach.
            triangle.setMargin(0);
            found = ConvexOverlap(shape, local, triangle, btTransform::getIdentity());
        }
        const btConvexShape& shape;
        btTransform local;
        bool found = false;
    } any(shape, fixture.placement.inverseTimes(placement));
    btVector3 low;
    btVector3 high;
    shape.getAabb(any.local, low, high);
    static_cast<const btConcaveShape&>(*fixture.shape.geometry).processAllTriangles(&any, low, high);
    return any.found;
}

Vec3 ClosestPoint(const Fixture& fixture, Vec3 point) {
    const btConvexShape& shape = *fixture.shape.Convex();
    // A sphere of radius zero stands for the point. With the nearest core point 0.5 away and a
    // margin of 0.04, the answer lies 0.04 from the core towards the point; a point inside the
    // core is its own answer.
    const auto cores = NearestCores(shape, fixture.placement, btSphereShape(0), ToBullet(Pose{point}));
    return cores ? MoveTowards(cores->first, point, shape.getMargin()) : point;
}

}  // namespace engine::physics
