/*
 * Decides what is drawn for the creature from two inputs: the recorded skin and the current state.
 * A skin change records the new type first, then swaps coats through WearCoat, moves the equipment
 * and ends in ChangeSkin_ByState, which picks the body. Bread takes a shorter path, as it has a
 * renderer of its own and hides the three bodies. Control also runs to DBread: WearCoat switches
 * its solvers and button off, and ChangeSkin_ByState has it follow the state.
 */
#include "game/creature/skins/d_mesh.h"

#include "engine/content/describe.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/city/eras/era_manager.h"
#include "game/city/zones/zone_manager.h"
#include "game/combat/equipment/d_equip_checker.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/skins/d_bread.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/menus/ui_manager.h"
#include "game/sidescenes/extras/dlc_unlock_checker.h"

namespace game {
namespace {

// Member i of either extra set belongs to the skin with the value kFirstExtraSkin + i, so the four
// skins must stay consecutive in SkinType.
constexpr int kFirstExtraSkin = static_cast<int>(SkinType::Tiger);
constexpr int kExtraSkins = 4;

void ShowBody(Ref<MeshRenderer> body, bool shown) {
    if (body) body->Owner().SetActive(shown);
}

void ShowMember(const std::vector<Ref<Object>>& set, int index, bool shown) {
    // A set that is too short or has an empty slot is passed over, so the optional sets need not
    // be filled.
    if (index >= 0 && index < std::ssize(set) && set[index]) set[index]->SetActive(shown);
}

void MoveEquipment() {
    DEquipChecker::Current().ChangeEquipPosition_ByState(BrambokManager::CurrentSTATEValue());
}

DBread& Bread() {
    return *BrambokManager::Instance()->DBreadScript;
}

}  // namespace

REGISTER_TYPE(DMesh);

void DMesh::Describe(Fields<DMesh>& f) {
    f.Required("NormalSMR", &DMesh::NormalSMR);
    f.Field("RideSMR", &DMesh::RideSMR);
    f.Field("HumanSMR", &DMesh::HumanSMR);
    f.Required("BreadSMR", &DMesh::BreadSMR);
    f.Required("AntlersMaterialSet", &DMesh::AntlersMaterialSet);
    f.Required("Antlers", &DMesh::Antlers);
    f.Field("DLC_NormalSet", &DMesh::DLC_NormalSet);
    f.Field("DLC_HumanSet", &DMesh::DLC_HumanSet);
    f.Field("skinChanged", &DMesh::skinChanged);
    f.Watch("CurrentSkinType", &DMesh::CurrentSkinType);
    f.Action("SkinChange_ByType", &DMesh::SkinChange_ByType);
    f.Action("DeerMeshSetActive", &DMesh::DeerMeshSetActive);
    f.Action("AntlerFlash", &DMesh::AntlerFlash);
}

void DMesh::Start() {
    AllMeshObjectHide();
    DeerMeshSetActive(true);
    if (EraManager::CurrentEra() != EraType::Space) return;
    // This swaps the antlers by their objects, while ChangeSkin_ByState switches the renderers of
    // both pairs, so the choice made here outlasts later skin changes.
    ShowBody(Antlers.at(0), false);
    ShowBody(Antlers.at(1), true);
}

void DMesh::SetCurrentSkinType(SkinType skin) {
    currentSkinType = skin;
    if (const Ref<UIManager> ui = UIManager::Instance()) ui->BeDeerButton->SetActive(skin != SkinType::Deer);
    skinChanged.Invoke(skin);
}

void DMesh::SkinChange_ByType(SkinType skin) {
    // The unlock check needs the zone type as it was, before the next line overwrites it.
    if (skin == currentSkinType || !DLCUnlockChecker::IsUnlocked(ZoneManager::CurrentZoneType())) return;
    ZoneManager::SetCurrentZoneType(ZoneType::Other);
    // Before it is recorded: a creature that is already called a deer would keep its other coat on.
    if (skin == SkinType::Deer) {
        SkinReset(true);
        return;
    }
    // ChangeSkin_ByState reads the recorded skin, not the argument, so this has to come before it.
    SetCurrentSkinType(skin);
    if (skin == SkinType::Bread) {
        // The coats' renderers can stay as they are, since ChangeSkin_ByState hides the bodies'
        // objects.
        BreadSMR->SetEnabled(true);
    } else {
        SoundManager::PlaySound(Sfx::Hop);
        WearCoat(skin);
    }
    MoveEquipment();
    ChangeSkin_ByState();
}

bool DMesh::SkinReset(bool soundOn) {
    if (currentSkinType == SkinType::Deer) return false;
    if (soundOn) SoundManager::PlaySound(Sfx::Drop);
    SetCurrentSkinType(SkinType::Deer);
    WearCoat(SkinType::Deer);
    MoveEquipment();
    ChangeSkin_ByState();
    return true;
}

// Not for bread, which it switches off first. For the tiger, the deer's renderers go off, index 0
// goes on and 1 to 3 go off.
void DMesh::WearCoat(SkinType skin) {
    BreadSMR->SetEnabled(false);
    Bread().BreadChange(false);
    NormalSMR->SetEnabled(skin == SkinType::Deer);
    if (HumanSMR) HumanSMR->SetEnabled(skin == SkinType::Deer);
    for (int index = 0; index < kExtraSkins; ++index) {
        SkinSetActive_Index(index, index + kFirstExtraSkin == static_cast<int>(skin));
    }
}

// Nothing here watches the state, so this must run again after each change of state.
void DMesh::ChangeSkin_ByState() {
    const bool isBread = currentSkinType == SkinType::Bread;
    const DSTATE state = BrambokManager::CurrentSTATEValue();
    ShowBody(HumanSMR, !isBread && state == DSTATE::Human);
    ShowBody(RideSMR, !isBread && state == DSTATE::Ride);
    const bool onAllFours = state != DSTATE::Human && state != DSTATE::Ride;
    ShowBody(NormalSMR, !isBread && onAllFours);
    // These hang on the four-legged skeleton, not below its mesh.
    for (const Ref<MeshRenderer>& pair : Antlers)
        pair->SetEnabled(onAllFours && currentSkinType == SkinType::Deer);
    for (int index = 0; index < kExtraSkins; ++index) {
        // A tiger in the Human state hides its four-legged member here; DLC_HumanSet stays as
        // WearCoat left it.
        ShowMember(DLC_NormalSet, index,
                   onAllFours && index + kFirstExtraSkin == static_cast<int>(currentSkinType));
    }
    if (isBread) Bread().SetCurrentState();
}

void DMesh::AllMeshObjectHide() {
    for (const Ref<MeshRenderer>& body : {NormalSMR, RideSMR, HumanSMR}) ShowBody(body, false);
}

void DMesh::DeerMeshSetActive(bool active) {
    ShowBody(NormalSMR, active);
}

void DMesh::SkinSetActive_Index(int index, bool active) {
    ShowMember(DLC_NormalSet, index, active);
    ShowMember(DLC_HumanSet, index, active);
}

void DMesh::AntlerFlash(bool enabled) {
    // Flashes just the pair that Start shows in space.
    Antlers.at(1)->SetMaterial(AntlersMaterialSet.at(enabled ? 1 : 0));
}

}  // namespace game
