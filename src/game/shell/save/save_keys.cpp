/*
 * Maps an era to the save key that holds its flag, and reads or writes that flag through the save
 * manager. On quitting, it puts the per-run entries back to their starting values, then either
 * empties both equipment lists or stores what the creature is wearing.
 */
#include "game/shell/save/save_keys.h"

#include "game/city/zone_type.h"
#include "game/combat/equip_type.h"
#include "game/combat/equipment/d_equip_checker.h"
#include "game/creature/brambok_manager.h"
#include "game/shell/save/save_data_manager.h"

namespace game::SaveKeyUtility {
namespace {

// Null stands for an era with no flag of its own: the reader then answers false and the writer
// drops the value.
const char* LevelBKey(EraType era) {
    if (era == EraType::Normal) return ReachedLV_B;
    return era == EraType::Future ? ReachedLV_B_Future : nullptr;
}

}  // namespace

bool IsReachedLV_B(EraType currentEra) {
    const char* key = LevelBKey(currentEra);
    return key && SaveDataManager::Instance()->Load(key, false);
}

void SetIsReachedLV_B(EraType currentEra, bool reached) {
    if (const char* key = LevelBKey(currentEra)) SaveDataManager::Instance()->Save(key, reached);
}

void ResetEquip() {
    Service<SaveFile>().Save(EquipedItemIndex, std::vector<DEquipType>());
    Service<SaveFile>().Save(UnlockedItemIndex, std::vector<DEquipType>());
}

void ResetWhenQuit() {
    const Ref<SaveDataManager> store = SaveDataManager::Instance();
    if (!store) return;
    store->Save(CurrentZoneType, ZoneType::Other);
    store->Save(SpaceLoseCount, 1);
    store->Save(FutureDeerLoseCount, 1);
    store->Save(GunTimelinePlayed, false);
    // Death ends here with both lists emptied, so `SaveEquip` runs only for a creature that is not
    // dead.
    if (BrambokManager::StateEquals(DSTATE::Dead)) return ResetEquip();
    if (const auto creature = BrambokManager::Instance()) creature->DEquipCheckerScript->SaveEquip();
}

}  // namespace game::SaveKeyUtility
