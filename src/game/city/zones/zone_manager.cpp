#include "game/city/zones/zone_manager.h"

#include "engine/content/describe.h"
#include "game/shell/menus/ui_manager.h"

namespace game {

REGISTER_TYPE(ZoneManager);

void ZoneManager::Describe(Fields<ZoneManager>& f) {
    f.Watch("currentZoneType", &ZoneManager::currentZoneType);
}

ZoneType ZoneManager::CurrentZoneType() {
    const auto self = Instance();
    return self ? self->currentZoneType : ZoneType::Other;
}

void ZoneManager::SetCurrentZoneType(ZoneType zone) {
    const auto self = Instance();
    if (!self || std::exchange(self->currentZoneType, zone) == zone) return;
    if (const auto ui = UIManager::Instance()) ui->ZoneButtonActive(zone != ZoneType::Other, zone);
}

}  // namespace game
