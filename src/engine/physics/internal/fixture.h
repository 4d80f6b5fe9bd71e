#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/shape.h"

struct btDbvtNode;

namespace engine::physics {

class Body;

/// A collider as the simulation knows it. It learns of changes as they happen, and acts on them at the
/// next `Simulation::Sync`.
class Fixture {
public:
    /// Each includes the ones before it.
    enum class Change { None, Placement, Owner, Shape };

    explicit Fixture(Collider& collider) : collider(collider) {}

    void Note(Change change);
    void NoteMoved();
    void CatchUp();
    /// Takes it out of the simulation at once.
    void Remove();
    /// Follows a new pose of its body, or of its object when it has none.
    void Place(const Pose& holder);

    bool IsPlaced() const { return leaf != nullptr; }
    /// Rises in order of creation.
    uint64_t Id() const { return collider.GetHandle().generation; }
    /// By their layers and bodies, wherever they are.
    bool CanTouch(const Fixture& other) const;

    Collider& collider;
    Body* body = nullptr;
    Shape shape;
    Pose local;  // of the shape, from its body or else from its object
    btTransform placement = btTransform::getIdentity();
    Bounds bounds;
    int layer = 0;
    LayerMask touches;
    bool isTrigger = false;
    bool roams = false;    // has no body, but has been moved since its first step
    bool stirred = false;  // moved or added since the triggers last looked
    btDbvtNode* leaf = nullptr;
    int indexSet = 0;
    int indexLayer = 0;

private:
    Body* FindBody() const;
    Pose PoseInBody() const;
    void Insert();
    void Follow();
    void WatchOnlyBelowBody();

    Change pending = Change::None;
    Vec3 scale = kOne;
    Pose lastPose;  // of the object, in its body or else in the world
    int64_t insertedAtStep = 0;
    std::unique_ptr<btCollisionObject> obstacle;  // stands in for the body of a static solid
};

}  // namespace engine::physics
