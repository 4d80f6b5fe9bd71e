/*
 * Casts a forward ray on request, its length and skipped layers set in content.
 */
#include "game/creature/neck/raycast_draw.h"

#include "engine/content/describe.h"
#include "game/shell/helpers/physics_extentsion.h"

namespace game {

REGISTER_TYPE(RaycastDraw);

void RaycastDraw::Describe(Fields<RaycastDraw>& f) {
    f.Required("distance", &RaycastDraw::distance);
    f.Field("startDistance", &RaycastDraw::startDistance);
    f.Field("IgnoreLayer", &RaycastDraw::IgnoreLayer);
}

bool RaycastDraw::RayCheck() {
    // Inverted, since IgnoreLayer names what to skip and the cast takes what to hit.
    return PhysicsExtentsion::RaycastAndDraw(Origin(), Owner().Forward(), Hit, distance, ~IgnoreLayer);
}

}  // namespace game
