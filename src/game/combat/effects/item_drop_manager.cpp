/*
 * Turns random draws into pickups placed in the scene. A broken object may leave a chest, and the
 * chest's content comes from DropNewWeapon, which tries the promised advanced weapon first, then a
 * key, then the katana, then the ordinary list. Advanced weapons are recorded in
 * `UnlockedItemIndex` and saved as they are given, so that a later draw passes over them.
 */
#include "game/combat/effects/item_drop_manager.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "game/creature/brambok_manager.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/save/save_keys.h"

namespace game {
namespace {

// One ordinary chest in so many holds a key, and one in so many of the rest the katana.
constexpr int kKeyOdds = 5;
// Drawn only after the key has missed, so the katana's share is 4/5 of 1/6, about 13 percent, and
// the ordinary list gets the remaining two thirds.
constexpr int kKatanaOdds = 6;
constexpr int kMostTries = 50;

void Place(const Prefab& pickup, Vec3 point) {
    Instantiate(pickup, point, pickup.Rotation());
}

}  // namespace

REGISTER_TYPE(ItemDropManager);

void ItemDropManager::Describe(Fields<ItemDropManager>& f) {
    f.Required("treasure", &ItemDropManager::treasure);
    f.Field("DropEquipList", &ItemDropManager::DropEquipList);
    f.Field("DropEquipProList", &ItemDropManager::DropEquipProList);
    f.Field("prefab_katana", &ItemDropManager::prefab_katana);
    f.Field("prefab_lightSaber", &ItemDropManager::prefab_lightSaber);
    f.Field("pickups", &ItemDropManager::pickups);
    f.Field("isEquipPro", &ItemDropManager::isEquipPro);
    f.Watch("UnlockedItemIndex", &ItemDropManager::UnlockedItemIndex);
    f.Action("DropTreasure", &ItemDropManager::DropTreasure);
    f.Action("DropNewWeapon", &ItemDropManager::DropNewWeapon);
    f.Action("Drop", &ItemDropManager::Drop);
}

void ItemDropManager::Start() {
    UnlockedItemIndex =
        SaveDataManager::Instance()->Load(SaveKeyUtility::EquipedItemIndex, std::vector<DEquipType>{});
    // Read now, as the scene starts, rather than in the frame in which the first building breaks.
    treasure.GetBlueprint();
}

void ItemDropManager::DropItem_Random(Vec3 point) const {
    // The upper bound is left out, so k is 0, 1 or 2, and 0 and 1 give a chest.
    const int k = Random().Range(0, 3);
    Log("宝箱key k : {}", k);
    if (k < 2) DropTreasure(point);
}

void ItemDropManager::DropTreasure(Vec3 point) const {
    // Flattened, so that the chest turns towards the creature without tilting when the two stand
    // at different heights.
    Instantiate(treasure, point, LookRotation(Flat(BrambokManager::DPosition() - point)));
}

void ItemDropManager::DropNewWeapon(Vec3 point) {
    SoundManager::PlaySound(Sfx::Unlock);
    // The exchange clears the flag as it reads it, so one promise serves one chest.
    if (std::exchange(isEquipPro, false)) return Drop(TakeAdvancedWeapon(), point);
    if (Random().Range(0, kKeyOdds) == 0) return Drop(DEquipType::Key, point);
    if (Random().Range(0, kKatanaOdds) == 0) return DropKatana(point);
    Drop(Random().Pick(DropEquipList), point);
}

DEquipType ItemDropManager::TakeAdvancedWeapon() {
    // Also true for an empty list, so the draws below have something to pick from.
    if (IsUnlockedAll()) {
        Log("高级武器は全て解放されています");
        return DEquipType::Key;
    }
    DEquipType pick = DEquipType::Key;
    // Draws blindly and rejects what has been given. With one weapon left in a list of ten, all
    // fifty draws miss about once in two hundred times, and the last one drawn is then returned
    // although it was given before.
    for (int tries = 0; tries < kMostTries; ++tries) {
        pick = Random().Pick(DropEquipProList);
        Log("111 : {}", EnumName(pick));
        if (IsGiven(pick)) continue;
        Log("333 : {}", EnumName(pick));
        // A key is returned without being recorded, so it does not count as given.
        if (pick == DEquipType::Key) return pick;
        UnlockedItemIndex.push_back(pick);
        Log("444 : {}", EnumName(pick));
        SaveDataManager::Instance()->Save(SaveKeyUtility::UnlockedItemIndex, UnlockedItemIndex);
        return pick;
    }
    LogError("なにか問題発生");
    return pick;
}

void ItemDropManager::Drop(DEquipType type, Vec3 point) const {
    // `at` throws for a type that has no entry in `pickups`. The pickup starts one unit above the
    // point.
    Place(pickups.at(type), point + kUp);
}

void ItemDropManager::DropKatana(Vec3 point) const {
    Place(prefab_katana, point);
}

void ItemDropManager::DropLightSaber(Vec3 point) const {
    Place(prefab_lightSaber, point);
}

bool ItemDropManager::IsGiven(DEquipType type) const {
    return std::ranges::count(UnlockedItemIndex, type) > 0;
}

// The list also holds ordinary equipment, so its length says nothing.
bool ItemDropManager::IsUnlockedAll() {
    const ItemDropManager& self = *Instance();
    return std::ranges::all_of(self.DropEquipProList, [&](DEquipType type) { return self.IsGiven(type); });
}

}  // namespace game
