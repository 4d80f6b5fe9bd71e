#pragma once

#include "engine/physics/queries.h"
#include "game/game.h"

/// Rays that pass through triggers and leave a debug line: blue to a hit, green for a miss.
namespace game::PhysicsExtentsion {

inline constexpr float RAY_DISPLAY_TIME = 0.1f;  // seconds

/// A miss leaves `hit` empty.
bool RaycastAndDraw(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, LayerMask layerMask);

inline bool RaycastAndDraw(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask) {
    return RaycastAndDraw(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

}  // namespace game::PhysicsExtentsion
