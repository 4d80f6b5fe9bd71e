#pragma once

#include <map>

#include "game/combat/equipment/d_equipment.h"
#include "game/creature/creature_types.h"

namespace game {

/// Doubles the creature's running speed. The boots themselves are objects on each body's feet.
class DEquip_Boots : public DEquipment {
public:
    using Sets = std::map<DSTATE, std::vector<Ref<Object>>>;

    static void Describe(Fields<DEquip_Boots>& f);

    void OnEquip() override;
    void OnUnequip() override;
    void StateChanged(DSTATE state);
    void SkinChanged(SkinType skin);
    /// Null for a skin without feet.
    const Sets* GetBoots(SkinType skin) const;

private:
    void Show(std::vector<Ref<Object>> boots);

    Sets Boots, Boots_Tiger, Boots_Bear, Boots_You, Boots_Giraffe;
    std::vector<Ref<Object>> LastActivatedBootsObjs;
    SkinType currentSkin = SkinType::Deer;
};

}  // namespace game
