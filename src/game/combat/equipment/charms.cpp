// The pieces that work simply by being worn.

#include "engine/content/describe.h"
#include "game/combat/equipment/d_equipment.h"
#include "game/creature/brambok_manager.h"
#include "game/shell/audio/bgm_manager.h"

namespace game {

/// Holds one of the creature's flags up.
template <bool BrambokManager::*Flag>
class Charm : public DEquipment {
public:
    void OnEquip() override {
        DEquipment::OnEquip();
        (*BrambokManager::Instance()).*Flag = true;
    }
    void OnUnequip() override {
        DEquipment::OnUnequip();
        (*BrambokManager::Instance()).*Flag = false;
    }
};

class DEquip_MaxPower : public Charm<&BrambokManager::IsMaxPower> {};
class DEquip_NoDamage : public Charm<&BrambokManager::IsNoDamage> {};

REGISTER_TYPE(DEquip_MaxPower);
REGISTER_TYPE(DEquip_NoDamage);

/// The jukebox, which has its own music, and its own way of being carried upright.
class DEquip_Juke : public DEquipment {
public:
    static void Describe(Fields<DEquip_Juke>& f) {
        f.Required("juke", &DEquip_Juke::juke);
        f.Required("jPosi_Normal", &DEquip_Juke::jPosi_Normal);
        f.Required("jPosi_Human", &DEquip_Juke::jPosi_Human);
    }

    void OnEquip() override {
        DEquipment::OnEquip();
        BGMManager::PlayJuke();
    }
    void OnUnequip() override {
        DEquipment::OnUnequip();
        BGMManager::StopJuke();
    }

    void UpdateMe() override {
        if (isPosiHuman == BrambokManager::StateEquals(DSTATE::Human)) return;
        isPosiHuman = !isPosiHuman;
        const Object& point = isPosiHuman ? *jPosi_Human : *jPosi_Normal;
        juke->SetPose(point.Position(), point.Rotation());
    }

private:
    Ref<Object> juke, jPosi_Normal, jPosi_Human;
    bool isPosiHuman = false;
};

REGISTER_TYPE(DEquip_Juke);

}  // namespace game
