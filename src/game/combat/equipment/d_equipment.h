#pragma once

#include "game/combat/equip_type.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// A piece that the creature can wear. Its object shows only while it is worn.
class DEquipment : public UpdateFromExSerialized {
public:
    static void Describe(Fields<DEquipment>& f);

    virtual void OnEquip();
    virtual void OnUnequip();
    // Attack was pressed, and released.
    virtual void Use_Start() { IsUsing = true; }
    virtual void Use_Finish() { IsUsing = false; }

    bool IsEquipped = false;
    bool IsUsing = false;

protected:
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::DEquipment); }

private:
    void Start() override { IsEquipped ? OnEquip() : OnUnequip(); }
};

/// A pickup. It sits on a trigger tagged "EquipTrigger", which is a child of the pickup's root.
class DEquipChanger : public UpdateFromEx {
public:
    static void Describe(Fields<DEquipChanger>& f);

    DEquipType EquipType = DEquipType::Other;

private:
    void Awake() override { SetUpdateOrder(ApplicationUpdateOrder::DEquipChanger); }
};

}  // namespace game
