/*
 * Keeps the list of pieces the creature wears and carries pickups, drops and attacks through to
 * them. Trigger contacts choose the pickup within reach, Equip turns it into a worn piece, and
 * Unequip drops the latest one back into the world. CurrentEquipTypes holds each type once, in the
 * order of equipping, and attack presses and releases go to every piece in it. The antlers depend
 * on that list and on the skin, so AntlersCheck has to run after either changes.
 */
#include "game/combat/equipment/d_equip_checker.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "game/city/cutscenes/city_timeline_manager.h"
#include "game/city/eras/era_manager.h"
#include "game/city/vehicles/d_rider.h"
#include "game/city/vehicles/d_vehicle_checker.h"
#include "game/city/zones/key_manager.h"
#include "game/combat/equipment/boots.h"
#include "game/combat/equipment/d_equip_gun.h"
#include "game/creature/animal/look_at.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/touch/touch_button_manager.h"
#include "game/shell/achievements/steam_achievements.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/data/constants.h"
#include "game/shell/menus/ui_manager.h"
#include "game/shell/save/save_data_manager.h"
#include "game/sidescenes/extras/dlc_unlock_checker.h"
#include "kits/save_file/save_file.h"

namespace game {
namespace {

std::vector<DEquipType> SavedTypes() {
    return Service<SaveFile>().Load(SaveKeyUtility::EquipedItemIndex, std::vector<DEquipType>());
}

// Without a bone it stays where it is.
void Hang(const Ref<Object>& anchor, const Ref<Object>& bone) {
    if (anchor && bone) anchor->SetParent(bone, Keep::Local);
}

void Kick(Animator& mount) {
    mount.Play("shot", 0, 0);
}

}  // namespace

REGISTER_TYPE(DEquipChecker);

void DEquipChecker::DEquipInfo::Describe(Fields<DEquipInfo>& f) {
    f.Required("Equipment", &DEquipInfo::Equipment);
    f.Required("Prefab", &DEquipInfo::Prefab);
}

void DEquipChecker::Describe(Fields<DEquipChecker>& f) {
    f.Required("EquipParent", &DEquipChecker::EquipParent);
    f.Required("EquipParent_Spine", &DEquipChecker::EquipParent_Spine);
    f.Field("GrabParent_RightHand", &DEquipChecker::GrabParent_RightHand);
    f.Field("EquipTransform_Head_Normal", &DEquipChecker::EquipTransform_Head_Normal);
    f.Field("EquipTransform_Head_Human", &DEquipChecker::EquipTransform_Head_Human);
    f.Field("EquipTransform_Spine_Normal", &DEquipChecker::EquipTransform_Spine_Normal);
    f.Field("EquipTransform_Spine_Human", &DEquipChecker::EquipTransform_Spine_Human);
    f.Field("GrabTransform_RightHand", &DEquipChecker::GrabTransform_RightHand);
    f.Field("EquipTransform_Head_Ride", &DEquipChecker::EquipTransform_Head_Ride);
    f.Field("EquipTransform_Spine_Ride", &DEquipChecker::EquipTransform_Spine_Ride);
    f.Required("AntlersParent", &DEquipChecker::AntlersParent);
    f.Required("DEquipments", &DEquipChecker::DEquipments);
    f.Field("lookAt", &DEquipChecker::lookAt);
    f.Field("lookAt_Tiger", &DEquipChecker::lookAt_Tiger);
    f.Field("lookAt_Bear", &DEquipChecker::lookAt_Bear);
    f.Required("gunAnimator", &DEquipChecker::gunAnimator);
    f.Required("gunAnimator_Spine", &DEquipChecker::gunAnimator_Spine);
    f.Required("boots", &DEquipChecker::boots);
    f.Field("unequipTime", &DEquipChecker::unequipTime);
    f.Watch("CurrentEquipTypes", &DEquipChecker::CurrentEquipTypes);
    f.Watch("CurrentEquipType", &DEquipChecker::CurrentEquipType);
    f.Action("SaveEquip", &DEquipChecker::SaveEquip);
}

DEquipChecker& DEquipChecker::Current() {
    return *BrambokManager::Instance()->DEquipCheckerScript;
}

bool DEquipChecker::IsSavedEquipedItemIndex() {
    // A save with an empty list and no save at all give the same answer, since loading falls back
    // to an empty list.
    return !SavedTypes().empty();
}

void DEquipChecker::SaveEquip() const {
    Service<SaveFile>().Save(SaveKeyUtility::EquipedItemIndex, CurrentEquipTypes);
    Service<SaveFile>().Save(SaveKeyUtility::UnlockedItemIndex, CurrentEquipTypes);
}

void DEquipChecker::Start() {
    const EraType era = EraManager::CurrentEra();
    // In these two eras the saved pieces are not put on, but the antlers are still set.
    if (era != EraType::Space && era != EraType::BossDeer) Restore();
    AntlersCheck();
}

// An entry that is no piece, or that comes again, costs the player nothing else.
void DEquipChecker::Restore() {
    for (const DEquipType type : SavedTypes()) {
        if (!DEquipments.contains(type) || std::ranges::count(CurrentEquipTypes, type) > 0) continue;
        // The piece is put on directly, without Equip, so restoring plays no sound or timeline and
        // counts no achievement. A saved AK47, AK47, Boots comes back as AK47, Boots.
        Piece(type).OnEquip();
        CurrentEquipTypes.push_back(type);
    }
}

void DEquipChecker::UpdateMe() {
    for (const Ref<LookAt>& aim : {lookAt, lookAt_Tiger, lookAt_Bear}) {
        if (aim) aim->active = isLooking;
    }
    ShowPrompts();
}

// Dropping is offered only while Mount has no other use, as they share a place on the screen.
void DEquipChecker::ShowPrompts() {
    const bool canEquip = CanEquip();
    const Ref<TouchButtonManager> touch = TouchButtonManager::Instance();
    // The touch button is told only of changes. The remembered value is not updated while there is
    // no touch manager, so a difference is still reported once one appears.
    if (touch && std::exchange(offersEquip, canEquip) != canEquip)
        touch->ButtonSetActive_Action(canEquip, TouchAction::Gun);

    const Ref<UIManager> ui = UIManager::Instance();
    if (!ui) return;
    ui->EquipButton->SetActive(canEquip);
    ui->UnequipButton->SetActive(CanUnquip() && !canEquip && !ui->RideButton->IsActive() &&
                                 !ui->ZoneButton->IsActive());
}

void DEquipChecker::OnTriggerStay(Collider& other) {
    // The first pickup touched is kept until it is left or consumed. Checking on every stay lets
    // another that already overlaps take its place afterwards, and the doomed test keeps a
    // consumed one from being chosen again.
    if (currentDEquipChanger || !other.Owner().HasTag(ConstantScriptable::Tag_Equip) || other.IsDoomed())
        return;
    currentDEquipChanger = other.GetComponent<DEquipChanger>();
}

void DEquipChecker::OnTriggerExit(Collider& other) {
    if (!other.Owner().HasTag(ConstantScriptable::Tag_Equip)) return;
    // Leaving some other pickup must not clear the one on offer.
    if (other.GetComponentInParent<DEquipChanger>() == currentDEquipChanger) currentDEquipChanger = nullptr;
}

// A piece still shut in its secret box is not offered: its own banner says how to earn it.
bool DEquipChecker::CanEquip() const {
    return currentDEquipChanger && BrambokManager::StateIsNormalOrHuman() &&
           DLCUnlockChecker::IsUnlocked(CurrentEquipType());
}

bool DEquipChecker::CanUnquip() const {
    return IsEquiped() && BrambokManager::StateIsNormalOrHuman();
}

DEquipType DEquipChecker::CurrentEquipType() const {
    return currentDEquipChanger ? currentDEquipChanger->EquipType : DEquipType::Other;
}

bool DEquipChecker::IsEquipedGun() const {
    return std::ranges::any_of(CurrentEquipTypes,
                               [this](DEquipType type) { return Object::IsA<DEquip_Gun>(Piece(type)); });
}

bool DEquipChecker::GetButtonDown_Mount() {
    // A new press starts the hold from zero, so separate short presses never add up to a drop.
    SetPressedTime(0);
    return CanEquip() && Equip();
}

void DEquipChecker::GetButton_Mount() {
    SetPressedTime(pressedTime + Time::Delta());
    if (pressedTime < unequipTime) return;
    // Starting over makes a continued hold drop one piece per interval: with an unequipTime of 1,
    // holding for 2.5 s drops two.
    SetPressedTime(0);
    Unequip();
}

void DEquipChecker::SetPressedTime(float seconds) {
    pressedTime = seconds;
    if (const Ref<UIManager> ui = UIManager::Instance())
        ui->UnequipTimer->SetFillAmount(seconds / unequipTime);
}

bool DEquipChecker::Equip() {
    if (!currentDEquipChanger || !DLCUnlockChecker::IsUnlocked(CurrentEquipType())) return false;
    const DEquipType type = CurrentEquipType();
    // A key is counted and consumed here, before the lookup of a piece to wear.
    if (type == DEquipType::Key) {
        KeyManager::GetKey(1);
        ConsumePickup(Sfx::KeyGet);
        return true;
    }

    DEquipment& piece = Piece(type);
    piece.OnEquip();
    // Erasing before appending moves a repeated type to the end, where it is the next to be
    // dropped. Wearing AK47, Boots and taking another AK47 gives Boots, AK47; one was erased, so
    // the timeline check is skipped.
    if (std::erase(CurrentEquipTypes, type) == 0) GunTimelineCheck(type);
    CurrentEquipTypes.push_back(type);
    ConsumePickup(Sfx::Equip);
    AntlersCheck();
    SteamAchievements::CountGun();

    // If attack is already held, the new piece has missed the press, so it is started here and the
    // body's own attack animation is ended.
    if (isAttacking && BrambokManager::StateEquals(DSTATE::Normal)) {
        BrambokManager::Instance()->Animator_Normal->SetBool("IsAttacking", false);
        piece.Use_Start();
    }
    return true;
}

void DEquipChecker::ConsumePickup(int sound) {
    // The pointer is cleared as the pickup is destroyed, so it can't be equipped twice. The parent
    // goes too, and with it the whole pickup.
    Destroy(std::exchange(currentDEquipChanger, nullptr)->Owner().Parent());
    SoundManager::PlaySound(sound);
}

void DEquipChecker::GunTimelineCheck(DEquipType type) {
    if (type != DEquipType::DesertEagle || EraManager::CurrentEra() != EraType::Normal) return;
    const Ref<CityTimelineManager> timelines = CityTimelineManager::Instance();
    // Returning here leaves the timeline unmarked, so a later pickup with the right skin can still
    // play it.
    if (!timelines || BrambokManager::CurrentSkin() != SkinType::Deer) return;
    SaveDataManager& store = *SaveDataManager::Instance();
    if (store.Load(SaveKeyUtility::GunTimelinePlayed, false)) return;
    timelines->PlayTimeline(PlayableType::Gun);
    store.Save(SaveKeyUtility::GunTimelinePlayed, true);
}

// A piece that is dropped in use would otherwise fire by itself when it is next picked up.
bool DEquipChecker::Unequip() {
    if (!IsEquiped()) return false;
    // This refers to the table entry, not the list, so it stays valid after the pop below.
    const DEquipInfo& dropped = DEquipments.at(CurrentEquipTypes.back());
    CurrentEquipTypes.pop_back();
    dropped.Equipment->Use_Finish();
    dropped.Equipment->OnUnequip();
    // The pickup appears where the piece was worn, but with its prefab's own rotation.
    Instantiate(dropped.Prefab, dropped.Equipment->Owner().Position(), dropped.Prefab.Rotation());
    SoundManager::PlaySound(Sfx::Drop);
    AntlersCheck();
    return true;
}

bool DEquipChecker::GetButtonDown_Attack() {
    isAttacking = true;
    // In Space the creature looks along its aim even with nothing equipped.
    if (IsEquiped() || EraManager::CurrentEra() == EraType::Space) isLooking = true;
    for (const DEquipType type : CurrentEquipTypes) Piece(type).Use_Start();
    // Tells the caller whether a gun is worn, not whether anything was fired.
    return IsEquipedGun();
}

void DEquipChecker::GetButtonUp_Attack() {
    isLooking = isAttacking = false;
    for (const DEquipType type : CurrentEquipTypes) Piece(type).Use_Finish();
}

void DEquipChecker::Fire() {
    Kick(*gunAnimator);
}

void DEquipChecker::Fire_Spine() {
    Kick(*gunAnimator_Spine);
}

void DEquipChecker::AntlersCheck() {
    const bool shown = BrambokManager::CurrentSkin() == SkinType::Deer && !IsEquipedGun();
    for (const Ref<Object>& antlers : AntlersParent) antlers->SetActive(shown);
}

// Moves the anchors that carry the pieces to the bones of the new state. The riding bones are
// shared by all skins, while the others are chosen by skin, so the skin must be current before
// this is called.
void DEquipChecker::ChangeEquipPosition_ByState(DSTATE state) {
    const SkinType skin = BrambokManager::CurrentSkin();
    if (state == DSTATE::Ride) {
        Hang(EquipParent, EquipTransform_Head_Ride);
        Hang(EquipParent_Spine, EquipTransform_Spine_Ride);
    } else if (state == DSTATE::Human) {
        Hang(EquipParent, EquipTransform_Head_Human[skin]);
        Hang(EquipParent_Spine, EquipTransform_Spine_Human[skin]);
        Hang(GrabParent_RightHand, GrabTransform_RightHand[skin]);
    } else {
        Hang(EquipParent, EquipTransform_Head_Normal[skin]);
        Hang(EquipParent_Spine, EquipTransform_Spine_Normal[skin]);
    }
    EquipParentSetup();
    boots->StateChanged(state);
}

void DEquipChecker::EquipParentSetup() {
    const bool inVehicle = BrambokManager::Instance()->DRiderScript->DVehicleCheckerScript->IsRiding();
    for (const Ref<Object>& anchor : {EquipParent, EquipParent_Spine}) {
        if (anchor) anchor->SetActive(!inVehicle);
    }
    for (const Ref<Object>& anchor : {EquipParent, EquipParent_Spine, GrabParent_RightHand}) {
        // Hang keeps the local pose, so an offset from the old bone would carry over; zeroing it
        // seats the anchor exactly on the new one.
        if (anchor) anchor->SetLocalPose(kZero, kNoRotation);
    }
    AntlersCheck();
}

}  // namespace game
