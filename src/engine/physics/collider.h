#pragma once

#include <memory>

#include "engine/content/asset.h"
#include "engine/core/component.h"
#include "engine/core/geometry.h"
#include "engine/core/named_enum.h"

namespace engine {

class Rigidbody;
struct Mesh;

namespace physics {
class Fixture;
struct Shape;
}  // namespace physics

/// A shape that is solid or, as a trigger, only notices what enters it. It belongs to the nearest
/// `Rigidbody` on or above its object, is static without one, and follows its object's scale.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& f);
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    /// Two surfaces use the mean of their frictions, but none when either has none.
    float Friction() const { return friction; }
    void SetFriction(float value);
    /// From 0 to 1. Two surfaces use the greater.
    float Bounce() const { return bounce; }
    void SetBounce(float value);

    Ref<Rigidbody> AttachedRigidbody() const;
    // A collider that is switched off has shrunk to its object's position.
    Bounds WorldBounds() const;
    Vec3 ClosestPointOnBounds(Vec3 point) const { return WorldBounds().ClosestPoint(point); }
    /// The point itself when it is inside. A mesh that is not convex answers for its bounds.
    Vec3 ClosestPoint(Vec3 point) const;

    physics::Fixture& Internal() const { return *fixture; }

protected:
    /// Sets a measure, unless it is not finite.
    void Resize(Vec3& measure, Vec3 value);
    void Resize(float& measure, float value);
    void Rebuild();

private:
    friend class physics::Fixture;

    /// `movable` says that the shape is for a dynamic body.
    virtual physics::Shape MakeShape(Vec3 scale, bool movable) const = 0;

    void Awake() override { WatchTransform(); }
    void OnEnable() override { Rebuild(); }
    void OnDisable() override;
    void OnTransformChanged() override;
    void OnHierarchyChanged() override;
    void OnLayerChanged() override { Rebuild(); }

    bool isTrigger = false;
    float friction = 0.6f;
    float bounce = 0;
    std::unique_ptr<physics::Fixture> fixture;
};

class BoxCollider : public Collider {
public:
    static void Describe(Fields<BoxCollider>& f);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Resize(size, value); }
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Resize(center, value); }

private:
    physics::Shape MakeShape(Vec3 scale, bool movable) const override;

    Vec3 size = kOne;
    Vec3 center;
};

class SphereCollider : public Collider {
public:
    static void Describe(Fields<SphereCollider>& f);

    float Radius() const { return radius; }
    void SetRadius(float value) { Resize(radius, value); }
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Resize(center, value); }

private:
    physics::Shape MakeShape(Vec3 scale, bool movable) const override;

    float radius = 0.5f;
    Vec3 center;
};

class CapsuleCollider : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& f);

    float Radius() const { return radius; }
    void SetRadius(float value) { Resize(radius, value); }
    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float value) { Resize(height, value); }
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Resize(center, value); }
    /// The direction in which it is long; any direction will do.
    Vec3 Axis() const { return axis; }
    void SetAxis(Vec3 value) { Resize(axis, value); }

private:
    physics::Shape MakeShape(Vec3 scale, bool movable) const override;

    float radius = 0.5f;
    float height = 2;
    Vec3 center;
    Vec3 axis = kUp;
};

/// A mesh's triangles, which casts see from the front only, or its hull. A trigger, and a part of a
/// dynamic body, is always the hull.
class MeshCollider : public Collider {
public:
    static void Describe(Fields<MeshCollider>& f);

    const Asset<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(Asset<Mesh> value);
    bool IsConvex() const { return convex; }
    void SetConvex(bool value);

    /// The corners that a convex collider of `mesh` is made from. They come from the mesh alone, so any
    /// thread may work them out ahead of the colliders.
    static std::vector<Vec3> HullCornersOf(const Mesh& mesh);
    /// Hands over corners worked out ahead, which every convex collider of `mesh` then takes.
    static void KeepHullCorners(const Asset<Mesh>& mesh, std::vector<Vec3> corners);

private:
    physics::Shape MakeShape(Vec3 scale, bool movable) const override;

    Asset<Mesh> mesh;
    bool convex = false;
};

}  // namespace engine
