#pragma once

#include <map>

#include "game/city/zone_type.h"
#include "game/shell/singletons/scene_singleton.h"

namespace game {

/// A scene's zone table, beside its `ZoneManager`.
class Zones : public Behaviour {
public:
    struct ZoneInfo {
        static void Describe(Fields<ZoneInfo>& f);

        Ref<Object> SpawnTransform;  // where the creature stands when it comes back through this zone
        std::string SceneName;       // of a mini-game
    };

    static void Describe(Fields<Zones>& f);

    std::map<ZoneType, ZoneInfo> ZoneInfos;
    Ref<Object> CanUse_EnemyEditor;  // shown once the editor can be used
};

/// Knows which zone the creature stands in, and does what that zone is for.
class ZoneManager : public SceneSingleton<ZoneManager> {
public:
    static void Describe(Fields<ZoneManager>& f);

    /// `Other` for none, and in a scene without a manager.
    static ZoneType CurrentZoneType();
    /// Shows or hides the zone's hint and button when that is a change.
    static void SetCurrentZoneType(ZoneType zone);
    /// The current zone's action. Says whether the press was used.
    static bool LoadZoneScnene();

    void DeerPositionSet(ZoneType zone) const;

private:
    void Awake() override;
    void Start() override;
    void EnterMiniGame(ZoneType zone) const;

    Ref<Zones> zones;
    ZoneType currentZoneType = ZoneType::Other;
};

}  // namespace game
