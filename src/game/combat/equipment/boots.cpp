/*
 * Shows the boots that match the creature's current skin and state, and doubles its running pace
 * while they are worn. Equipping, a state change and a skin change all lead through StateChanged
 * to Show, which remembers what it lit so that it can put it out again.
 */
#include "game/combat/equipment/boots.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "game/creature/animal/animal.h"
#include "game/creature/brambok_manager.h"

namespace game {
namespace {

constexpr float kBootedPace = 2;

void SetPace(float pace) {
    const Ref<BrambokManager> creature = BrambokManager::Instance();
    if (!creature) return;
    // The two bodies take their pace differently: one through its Animal's run speed, the other
    // through its animator.
    creature->Animator_Normal->GetComponent<Animal>()->runSpeed.animator = pace;
    creature->Animator_Human->speed = pace;
}

}  // namespace

REGISTER_TYPE(DEquip_Boots);

void DEquip_Boots::Describe(Fields<DEquip_Boots>& f) {
    f.Field("Boots", &DEquip_Boots::Boots);
    f.Field("Boots_Tiger", &DEquip_Boots::Boots_Tiger);
    f.Field("Boots_Bear", &DEquip_Boots::Boots_Bear);
    f.Field("Boots_You", &DEquip_Boots::Boots_You);
    f.Field("Boots_Giraffe", &DEquip_Boots::Boots_Giraffe);
    f.Action("SkinChanged", &DEquip_Boots::SkinChanged);
}

void DEquip_Boots::OnEquip() {
    DEquipment::OnEquip();
    StateChanged(BrambokManager::CurrentSTATEValue());
    SetPace(kBootedPace);
}

void DEquip_Boots::OnUnequip() {
    DEquipment::OnUnequip();
    Show({});
    SetPace(1);
}

void DEquip_Boots::StateChanged(DSTATE state) {
    if (!IsEquipped) return;
    const Sets* sets = GetBoots(currentSkin);
    // A skin without boots, or a state without an entry, gives an empty list, which hides the last
    // pair.
    Show(sets && sets->contains(state) ? sets->at(state) : std::vector<Ref<Object>>());
}

void DEquip_Boots::SkinChanged(SkinType skin) {
    // The skin is recorded even while the boots are off, so that OnEquip later picks the right
    // set.
    if (std::exchange(currentSkin, skin) != skin) StateChanged(BrambokManager::CurrentSTATEValue());
}

const DEquip_Boots::Sets* DEquip_Boots::GetBoots(SkinType skin) const {
    switch (skin) {
        case SkinType::Deer: return &Boots;
        case SkinType::Tiger: return &Boots_Tiger;
        case SkinType::Bear: return &Boots_Bear;
        case SkinType::You: return &Boots_You;
        case SkinType::Giraffe: return &Boots_Giraffe;
        case SkinType::Bread: break;
    }
    return nullptr;
}

void DEquip_Boots::Show(std::vector<Ref<Object>> boots) {
    // Hiding comes first, so a boot that is in both lists ends up shown.
    for (const Ref<Object>& boot : LastActivatedBootsObjs) boot->SetActive(false);
    LastActivatedBootsObjs = std::move(boots);
    for (const Ref<Object>& boot : LastActivatedBootsObjs) boot->SetActive(true);
}

}  // namespace game
