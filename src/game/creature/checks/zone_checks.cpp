// Places that do something when the creature walks in.

#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "game/city/zones/zone_manager.h"
#include "game/creature/brambok_manager.h"
#include "game/shell/data/constants.h"
#include "game/shell/scenes/scene_changer.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// Marks the collider beside it as a zone.
class EventZone : public UpdateFromEx {
public:
    static void Describe(Fields<EventZone>& f) { f.Required("zoneType", &EventZone::zoneType); }

    ZoneType zoneType = ZoneType::Other;

private:
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::EventZone); }
    void Start() override { Owner().SetTag(ConstantScriptable::Tag_Zone); }
};

/// A trigger on the creature that tells the zone manager where it stands.
class DZoneChecker : public UpdateFromEx {
    static bool IsZone(const Collider& other) { return other.Owner().HasTag(ConstantScriptable::Tag_Zone); }

    void OnTriggerStay(Collider& other) override {
        if (!IsZone(other) || ZoneManager::CurrentZoneType() != ZoneType::Other) return;
        const auto zone = other.GetComponent<EventZone>();
        if (zone && BrambokManager::StateIsNormalOrHuman()) ZoneManager::SetCurrentZoneType(zone->zoneType);
    }

    void OnTriggerExit(Collider& other) override {
        if (IsZone(other)) ZoneManager::SetCurrentZoneType(ZoneType::Other);
    }
};

/// A trigger that starts the scene again.
class DeerWarp : public Behaviour {
public:
    static void Describe(Fields<DeerWarp>& f) { f.Field("zoneType", &DeerWarp::zoneType); }

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.Owner().HasTag("DHitBox")) SceneChanger::Reload();
    }

    ZoneType zoneType = ZoneType::Other;
};

REGISTER_TYPE(EventZone);
REGISTER_TYPE(DZoneChecker);
REGISTER_TYPE(DeerWarp);

}  // namespace game
