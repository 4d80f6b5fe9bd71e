/*
 * Keeps the key count and the opened rooms in the save file, and runs the panel that sells a room.
 * `PanelOpen` stops time and remembers the zone, and `Unlock` closes the panel, checks the price
 * again, then swaps the room's objects, saves its flag and takes the keys. `Start` rebuilds the
 * opened rooms from the saved flags. The count is read from the save each time, so no copy in
 * memory can go stale.
 */
#include "game/city/zones/key_manager.h"

#include "engine/content/describe.h"
#include "engine/ui/text.h"
#include "game/city/zones/zone_manager.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/menus/menu_manager.h"
#include "game/shell/save/save_keys.h"
#include "game/shell/scenes/time_scale_manager.h"
#include "game/shell/ui/ui_animation.h"
#include "kits/save_file/save_file.h"

namespace game {
namespace {

constexpr int kKeysForARoom = 3;

constexpr std::pair<ZoneType, const char*> kRoomFlags[] = {
    {ZoneType::ShowingFlight, SaveKeyUtility::KeyFlight},
    {ZoneType::ShowingBoots, SaveKeyUtility::KeyBoots},
    {ZoneType::ShowingLA, SaveKeyUtility::KeyLA},
    {ZoneType::ShowingFish, SaveKeyUtility::KeyFish}};

// A save without a count reads as 0, and a negative count is raised to 0.
int KeysHeld() {
    constexpr int kMost = 9999;  // whatever a damaged save says
    return std::clamp(Service<SaveFile>().Load(SaveKeyUtility::KeyCount, 0), 0, kMost);
}

}  // namespace

REGISTER_TYPE(KeyManager);

void KeyManager::LockedUnlockedObjects::Describe(Fields<LockedUnlockedObjects>& f) {
    f.Required("LockedObject", &LockedUnlockedObjects::LockedObject);
    f.Required("UnlockedObject", &LockedUnlockedObjects::UnlockedObject);
}

void KeyManager::Describe(Fields<KeyManager>& f) {
    f.Required("ShowingCheckPanel", &KeyManager::ShowingCheckPanel);
    f.Required("More3", &KeyManager::More3);
    f.Required("Less3", &KeyManager::Less3);
    f.Required("keyCount", &KeyManager::keyCount);
    f.Field("ShowingDictionary", &KeyManager::ShowingDictionary);
    f.Action("GetKey", &KeyManager::GetKey);
    f.Action("PanelClose", &KeyManager::PanelClose);
    f.Action("Unlock", &KeyManager::Unlock);
}

// The count may be negative, which is how `Unlock` pays. The label is refreshed after the save
// because it reads the number back from there.
void KeyManager::GetKey(int count) {
    Service<SaveFile>().Save(SaveKeyUtility::KeyCount, KeysHeld() + count);
    KeyCountUpdate();
}

void KeyManager::KeyCountUpdate() {
    if (const Ref<KeyManager> self = Instance()) self->keyCount->SetText(std::to_string(KeysHeld()));
}

void KeyManager::Start() {
    KeyCountUpdate();
    for (const auto& [zone, flag] : kRoomFlags) {
        if (Service<SaveFile>().Load(flag, false)) ShowUnlocked(zone);
    }
}

void KeyManager::Update() {
    if (!IsPanelOpen()) return;
    if (InputUtility::GetButtonDown_Cancel()) return PanelClose();
    // The pause menu takes its place, and has the pause from here on.
    if (MenuManager::IsOpen()) {
        PanelClose();
        // `PanelClose` has just set time running, so this has to come after it.
        TimeScaleManager::ToZero();
    }
}

bool KeyManager::IsPanelOpen() const {
    return More3->IsOpen() || Less3->IsOpen();
}

void KeyManager::PanelOpen(ZoneType zone) {
    TimeScaleManager::ToZero();
    // Kept for `Unlock`, which is not told the zone. Holding 3 keys opens `More3`, and 2 opens
    // `Less3`.
    currentZone = zone;
    ShowingCheckPanel->SetActive(true);
    (KeysHeld() >= kKeysForARoom ? More3 : Less3)->Open();
}

void KeyManager::PanelClose() {
    More3->Close();
    Less3->Close();
    ShowingCheckPanel->SetActive(false);
    TimeScaleManager::ToOne();
}

void KeyManager::Unlock() {
    PanelClose();
    if (!ShowingDictionary.contains(currentZone) || KeysHeld() < kKeysForARoom) return;
    // The zone is cleared as it is read, so that a second call does not charge for the same room
    // again.
    const ZoneType zone = std::exchange(currentZone, ZoneType::Other);
    ShowUnlocked(zone);
    Save(zone);
    // With 5 keys held, 2 are left.
    GetKey(-kKeysForARoom);
    ZoneManager::SetCurrentZoneType(ZoneType::Other);
    SoundManager::PlaySound(Sfx::Unlock);
}

void KeyManager::ShowUnlocked(ZoneType zone) const {
    const auto room = ShowingDictionary.find(zone);
    // A room's flag can be set in the save while this scene has no entry for it, and then there is
    // nothing to swap.
    if (room == ShowingDictionary.end()) return;
    room->second.LockedObject->SetActive(false);
    room->second.UnlockedObject->SetActive(true);
}

void KeyManager::Save(ZoneType zone) {
    for (const auto& [room, flag] : kRoomFlags) {
        if (room == zone) Service<SaveFile>().Save(flag, true);
    }
}

}  // namespace game
