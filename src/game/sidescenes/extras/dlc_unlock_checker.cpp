/*
 * Answers whether a piece of equipment or a zone's skin has been earned, from two sources:
 * achievements and flags in the save data. Nothing is cached, so each call gives the present
 * state.
 */
#include "game/sidescenes/extras/dlc_unlock_checker.h"

#include "game/shell/achievements/steam_achievements.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/save/save_keys.h"

namespace game::DLCUnlockChecker {
namespace {

bool Achieved(ACHVType achv) {
    const auto achievements = SteamAchievements::Instance();
    // Without an achievements instance the thing counts as locked.
    return achievements && achievements->IsUnlocked(achv);
}

bool Saved(const char* key) {
    return SaveDataManager::Instance()->Load(key, false);
}

}  // namespace

bool IsUnlocked(DEquipType type) {
    switch (type) {
        case DEquipType::DLC_Chainsaw: return Achieved(ACHVType::Dunkleosteus);
        case DEquipType::DLC_GatlingGun: return Achieved(ACHVType::_13th_Deer);
        case DEquipType::DLC_KoalaBeam: return Saved(SaveKeyUtility::DLCUnlock_Koala);
        case DEquipType::DLC_KoalaBeam_Holo: return Saved(SaveKeyUtility::DLCUnlock_Koala_Holo);
        // This covers Other too, so a caller that uses Other for "none" must test for it first.
        default: return true;
    }
}

bool IsUnlocked(ZoneType zone) {
    switch (zone) {
        case ZoneType::DLC_Skin_Bear: return Achieved(ACHVType::Town_Musicians_of_Bremen);
        // Two skins share one achievement and unlock together.
        case ZoneType::DLC_Skin_You:
        case ZoneType::DLC_Skin_Giraffe: return Achieved(ACHVType::The_Trudeer_Show);
        default: return true;
    }
}

}  // namespace game::DLCUnlockChecker
