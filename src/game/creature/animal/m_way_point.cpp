/*
 * Registers the waypoint and exposes its followers and stopping distance as named fields.
 */
#include "game/creature/animal/m_way_point.h"

#include "engine/content/describe.h"

namespace game {

REGISTER_TYPE(MWayPoint);

void MWayPoint::Describe(Fields<MWayPoint>& f) {
    f.Field("nextTargets", &MWayPoint::nextTargets);
    f.Field("StoppingDistance", &MWayPoint::StoppingDistance);
}

}  // namespace game
