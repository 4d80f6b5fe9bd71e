/*
 * Builds Bullet shapes from boxes, capsules and meshes, each with an offset from its collider's
 * object. Hull corners and triangle trees are costly to work out, so MeshCache keeps them per mesh
 * at no scale, and each shape applies its own. HullCorners does not touch the cache;
 * KeepHullCorners and Hull store corners there, and the first set stored for a mesh stays.
 */
#include "engine/physics/internal/shape.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <btBulletCollisionCommon.h>

#include <unordered_map>

#include "engine/core/service.h"
#include "engine/mesh/mesh.h"

namespace engine::physics {
namespace {

constexpr float kThinnest = 0.002f;  // metres; a shape squashed flat still needs an inside
constexpr float kHullMargin = 0.01f;
constexpr float kLeastScale = 1e-4f;

struct TriangleData {
    explicit TriangleData(const Mesh& mesh) {
        // Vertices are added without merging equal ones, since the mesh's indices would otherwise
        // point at the wrong places.
        for (const Mesh::Vertex& vertex : mesh.vertices)
            triangles.findOrAddVertex(ToBullet(vertex.position), false);
        // An incomplete triangle at the end is dropped: 8 indices give 2 triangles.
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            triangles.addTriangleIndices(static_cast<int>(mesh.indices[i]),
                                         static_cast<int>(mesh.indices[i + 1]),
                                         static_cast<int>(mesh.indices[i + 2]));
        }
        tree = std::make_unique<btBvhTriangleMeshShape>(&triangles, true);
        btGenerateInternalEdgeInfo(tree.get(), &edges);
    }

    btTriangleMesh triangles;
    btTriangleInfoMap edges;
    // Points into both members above, so it is declared last and destroyed first.
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

/// What has been worked out from each mesh, for as long as the mesh lives.
class MeshCache {
public:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        std::shared_ptr<TriangleData> triangles;
        std::vector<Vec3> corners;
    };

    Entry& For(const std::shared_ptr<const Mesh>& mesh) {
        // Sweeping only once the count has passed twice what the last sweep left keeps the cost
        // per call low: with 3 entries left, the next sweep comes at 7.
        if (entries.size() > sweepAt) {
            std::erase_if(entries, [](const auto& entry) { return entry.second.mesh.expired(); });
            sweepAt = entries.size() * 2;
        }
        Entry& entry = entries[mesh.get()];
        // A new mesh can get the address of one that has died, so an expired entry is started
        // afresh. One just added has no mesh yet and counts as expired too.
        if (entry.mesh.expired()) entry = {mesh};
        return entry;
    }

private:
    std::unordered_map<const Mesh*, Entry> entries;
    size_t sweepAt = 0;
};

// The library's shapes have allocators of their own, which `make_shared` would pass by.
template <class T, class... Args>
std::shared_ptr<T> Make(Args... args) {
    return std::make_unique<T>(args...);
}

}  // namespace

Shape Shape::Box(Vec3 center, Vec3 halfSize) {
    return {Make<btBoxShape>(ToBullet(glm::max(halfSize, kThinnest))), {center}};
}

Shape Shape::Capsule(Vec3 a, Vec3 b, float radius) {
    const Vec3 center = (a + b) * 0.5f;
    radius = std::max(radius, kThinnest);
    // Ends that meet give no direction to turn the capsule to.
    if (Distance(a, b) < kThinnest) return {Make<btSphereShape>(radius), {center}};
    // Bullet's height runs between the centres of the two caps, along y: ends 2 apart with a
    // radius of 0.5 make a capsule 3 long.
    return {Make<btCapsuleShape>(radius, Distance(a, b)), {center, FromToRotation(kUp, b - a)}};
}

std::vector<Vec3> Shape::HullCorners(const Mesh& mesh) {
    // In a unit cube, so that the corners are picked evenly however long the mesh is.
    const Vec3 center = mesh.bounds.Center();
    // The lower limit keeps a flat mesh from causing a division by zero.
    const Vec3 half = glm::max(mesh.bounds.Extents(), kThinnest);
    btConvexHullShape cloud;
    cloud.setMargin(0);
    for (const Mesh::Vertex& vertex : mesh.vertices)
        cloud.addPoint(ToBullet((vertex.position - center) / half), false);
    cloud.recalcLocalAabb();

    btShapeHull hull(&cloud);
    // With fewer than four corners there is no solid hull, so all the vertices are used instead.
    const bool reduced = hull.buildHull(0) && hull.numVertices() >= 4;
    const btVector3* points = reduced ? hull.getVertexPointer() : cloud.getUnscaledPoints();
    std::vector<Vec3> corners(reduced ? hull.numVertices() : cloud.getNumPoints());
    for (size_t i = 0; i < corners.size(); ++i) corners[i] = FromBullet(points[i]) * half + center;
    return corners;
}

void Shape::KeepHullCorners(const std::shared_ptr<const Mesh>& mesh, std::vector<Vec3> corners) {
    std::vector<Vec3>& kept = Service<MeshCache>().For(mesh).corners;
    if (kept.empty()) kept = std::move(corners);
}

Shape Shape::Hull(const std::shared_ptr<const Mesh>& mesh, Vec3 scale) {
    std::vector<Vec3>& corners = Service<MeshCache>().For(mesh).corners;
    if (corners.empty()) corners = HullCorners(*mesh);
    Vec3 center;
    // Points are stored around their mean, and the offset puts them back: corners at x = 2 and 4
    // with a scale of 2 become -2 and 2 around an offset of 6.
    for (const Vec3& corner : corners) center += corner / static_cast<float>(corners.size());

    const auto hull = Make<btConvexHullShape>();
    hull->setMargin(kHullMargin);
    for (const Vec3& corner : corners) hull->addPoint(ToBullet((corner - center) * scale), false);
    hull->recalcLocalAabb();
    return {hull, {center * scale}};
}

Shape Shape::Triangles(const std::shared_ptr<const Mesh>& mesh, Vec3 scale) {
    // EnterTriangles divides by the scale. The shape returned here has null geometry, which must
    // be checked before Convex or BoundsAt reads through it. Mirrored scales pass, as the size is
    // compared without its sign.
    if (Least(glm::abs(scale)) < kLeastScale) return {};
    std::shared_ptr<TriangleData>& data = Service<MeshCache>().For(mesh).triangles;
    if (!data) data = std::make_shared<TriangleData>(*mesh);
    // The deleter keeps the triangles for as long as the shape needs them.
    return {{new btScaledBvhTriangleMeshShape(data->tree.get(), ToBullet(scale)),
             [data](btCollisionShape* shape) { delete shape; }}};
}

// Leaves `offset` out, so `placement` must already include it where it matters.
Bounds Shape::BoundsAt(const btTransform& placement) const {
    btVector3 low;
    btVector3 high;
    geometry->getAabb(placement, low, high);
    return {FromBullet(low), FromBullet(high)};
}

}  // namespace engine::physics
