#pragma once

#include "engine/core/component.h"
#include "engine/core/layers.h"

namespace engine {

class Collider;
struct RaycastHit;

/// Holds the virtual camera beside it out of walls and the ground, by shortening the arm that runs from the
/// subject over the pivot to the camera. It draws in early and gently for walls that come up at the side,
/// at once for those in the way, and lets out slowly. Loose bodies are let through the view, and so is any
/// layer left out of `obstacles`, such as that of the posts that the camera hides instead.
class KeepClear : public Component {
public:
    static void Describe(Fields<KeepClear>& f);

    /// Where a camera that wants to be at `wanted` can stand, `seconds` after the last call.
    Vec3 Place(Vec3 wanted, float seconds);
    bool IsHoldingBack() const { return holdingBack; }

private:
    bool IsObstacle(const Collider& collider) const;
    bool Blocks(const RaycastHit& hit) const;
    /// The point, moved away from any surface nearer than the radius.
    Vec3 WithRoom(Vec3 point) const;
    /// The share of the way that a ball can go.
    float FreeShare(Vec3 from, Vec3 way) const;
    /// The share of the arm that leaves some warning of the walls on both sides.
    float ComfortableShare(Vec3 from, Vec3 arm) const;

    Ref<Object> subject;  // taken to be in the open
    Ref<Object> pivot;    // without one the arm starts at the subject
    LayerMask obstacles = LayerMask::All();
    float radius = 0.3f;  // must take in the corners of the near plane
    float drawInTime = 0.12f;
    float letOutTime = 0.35f;

    float share = 1;  // of the arm that is out
    float shareSpeed = 0;
    bool holdingBack = false;
};

}  // namespace engine
