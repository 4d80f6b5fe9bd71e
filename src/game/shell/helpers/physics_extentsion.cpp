/*
 * Casts a ray that ignores triggers and draws the outcome as a short-lived debug line.
 */
#include "game/shell/helpers/physics_extentsion.h"

#include "engine/graphics/debug_lines.h"

namespace game::PhysicsExtentsion {

bool RaycastAndDraw(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, LayerMask layerMask) {
    const auto found = Physics::Raycast(origin, direction, maxDistance, layerMask, Triggers::Ignore);
    hit = found.value_or(RaycastHit{});
    if (found) {
        DebugLines::Draw(origin, hit.point, Color{0, 0, 1, 1}, RAY_DISPLAY_TIME);
    } else {
        // The line ends at direction times `maxDistance`, so it shows the true range only for a
        // unit direction.
        DebugLines::Draw(origin, origin + direction * maxDistance, Color{0, 1, 0, 1}, RAY_DISPLAY_TIME);
    }
    return found.has_value();
}

}  // namespace game::PhysicsExtentsion
