/*
 * Keeps IsEquipped and the visibility of a piece's object in step. Start calls one of the two
 * virtual methods to match the initial flag, so the overrides also run once at start.
 */
#include "game/combat/equipment/d_equipment.h"

#include "engine/content/describe.h"

namespace game {

REGISTER_TYPE(DEquipment);

void DEquipment::Describe(Fields<DEquipment>& f) {
    f.Field("IsEquipped", &DEquipment::IsEquipped);
    f.Watch("IsUsing", &DEquipment::IsUsing);
}

void DEquipment::OnEquip() {
    IsEquipped = true;
    Owner().SetActive(true);
}

void DEquipment::OnUnequip() {
    IsEquipped = false;
    Owner().SetActive(false);
}

REGISTER_TYPE(DEquipChanger);

void DEquipChanger::Describe(Fields<DEquipChanger>& f) {
    f.Required("EquipType", &DEquipChanger::EquipType);
}

}  // namespace game
