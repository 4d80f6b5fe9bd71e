#include "engine/content/describe.h"
#include "engine/content/prefab.h"
#include "game/combat/equip_type.h"
#include "game/combat/equipment/d_equipment.h"

namespace game {

/// A designer's list of equipment. The one in use is the creature's own, on `DEquipChecker`.
class ItemScriptable : public Behaviour {
public:
    struct Item {
        static void Describe(Fields<Item>& f) {
            f.Field("Equipment", &Item::equipment);
            f.Field("Prefab", &Item::prefab);
            f.Required("EquipType", &Item::type);
        }

        Ref<DEquipment> equipment;
        Prefab prefab;
        DEquipType type = DEquipType::Other;
    };

    static void Describe(Fields<ItemScriptable>& f) { f.Field("DEquipments", &ItemScriptable::DEquipments); }

    std::vector<Item> DEquipments;
};

REGISTER_TYPE(ItemScriptable);

}  // namespace game
