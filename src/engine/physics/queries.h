#pragma once

#include <optional>
#include <vector>

#include "engine/core/layers.h"
#include "engine/physics/collider.h"

namespace engine {

struct RaycastHit {
    Ref<Collider> collider;
    Ref<Object> object;        // the collider's own
    Ref<Rigidbody> rigidbody;  // empty for a static collider
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

enum class Triggers { Ignore, Collide };

/// Questions about the colliders as they are now, with dynamic bodies at their simulated pose. Directions
/// need not be of unit length. Lists of hits come nearest first, and so do overlaps, by their bounds.
namespace Physics {

inline constexpr float kFar = 100000;
/// Everything but the layer IgnoreRaycast.
inline constexpr LayerMask kCastLayers = ~LayerMask::Of({2});

// A cast does not see a collider in which it starts, except that the `...All` forms of the sphere and
// capsule casts report it at distance 0.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float distance = kFar,
                                  LayerMask mask = kCastLayers, Triggers triggers = Triggers::Ignore);
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float distance = kFar,
                                   LayerMask mask = kCastLayers, Triggers triggers = Triggers::Ignore);
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = kCastLayers,
                                   Triggers triggers = Triggers::Ignore);

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance = kFar,
                                     LayerMask mask = kCastLayers, Triggers triggers = Triggers::Ignore);
std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float distance = kFar,
                                      LayerMask mask = kCastLayers, Triggers triggers = Triggers::Ignore);

// `a` and `b` are the centres of the capsule's two ends.
std::optional<RaycastHit> CapsuleCast(Vec3 a, Vec3 b, float radius, Vec3 direction, float distance = kFar,
                                      LayerMask mask = kCastLayers, Triggers triggers = Triggers::Ignore);
std::vector<RaycastHit> CapsuleCastAll(Vec3 a, Vec3 b, float radius, Vec3 direction, float distance = kFar,
                                       LayerMask mask = kCastLayers, Triggers triggers = Triggers::Ignore);

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All(),
                                         Triggers triggers = Triggers::Ignore);
std::vector<Ref<Collider>> OverlapCapsule(Vec3 a, Vec3 b, float radius, LayerMask mask = LayerMask::All(),
                                          Triggers triggers = Triggers::Ignore);
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation = kNoRotation,
                                      LayerMask mask = LayerMask::All(),
                                      Triggers triggers = Triggers::Ignore);

}  // namespace Physics
}  // namespace engine
