#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <memory>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/physics/internal/pose.h"

namespace engine {
struct Mesh;
}

namespace engine::physics {

/// A collider's geometry at its scale. It is empty for a mesh collider without a mesh.
struct Shape {
    static Shape Box(Vec3 center, Vec3 halfSize);
    /// A sphere when the two ends meet.
    static Shape Capsule(Vec3 a, Vec3 b, float radius);
    static Shape Hull(const std::shared_ptr<const Mesh>& mesh, Vec3 scale);
    /// The corners of a hull of `mesh`, from the mesh alone, so on any thread.
    static std::vector<Vec3> HullCorners(const Mesh& mesh);
    /// Corners worked out ahead, which every hull of `mesh` then takes.
    static void KeepHullCorners(const std::shared_ptr<const Mesh>& mesh, std::vector<Vec3> corners);
    static Shape Triangles(const std::shared_ptr<const Mesh>& mesh, Vec3 scale);

    /// Null for triangles.
    const btConvexShape* Convex() const {
        return geometry->isConvex() ? static_cast<const btConvexShape*>(geometry.get()) : nullptr;
    }
    Bounds BoundsAt(const btTransform& placement) const;
    Vec3 HalfSize() const { return BoundsAt(btTransform::getIdentity()).Extents(); }

    std::shared_ptr<btCollisionShape> geometry;
    Pose offset;  // from the collider's object
};

}  // namespace engine::physics
