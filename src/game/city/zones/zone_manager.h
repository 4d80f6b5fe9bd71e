#pragma once

#include "game/city/zone_type.h"
#include "game/shell/singletons/scene_singleton.h"

namespace game {

/// Knows which zone the creature stands in.
class ZoneManager : public SceneSingleton<ZoneManager> {
public:
    static void Describe(Fields<ZoneManager>& f);

    /// `Other` for none, and in a scene without a manager.
    static ZoneType CurrentZoneType();
    /// Shows or hides the zone's hint and button when that is a change.
    static void SetCurrentZoneType(ZoneType zone);

private:
    ZoneType currentZoneType = ZoneType::Other;
};

}  // namespace game
