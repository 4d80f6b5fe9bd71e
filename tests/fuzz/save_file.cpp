// The save: whatever lies in save.json, every key reads as every kind that the game keeps, and a write
// gives back on the next start what was there before it.
#include "kits/save_file/save_file.h"

#include "fuzz_target.h"
#include "game/city/zone_type.h"
#include "game/combat/enemies/spawning/enemy_editor_manager.h"
#include "game/combat/equip_type.h"
#include "game/shell/save/save_keys.h"
#include "game/shell/settings/settings.h"
#include "game/sidescenes/avatar/character_customization_setup.h"
#include "kits/encoding/json.h"
#include "store_round_trip.h"

namespace {

using namespace game;

constexpr size_t kAchievements = 18;  // the flags under "AchievementFlag"

template <class... Kinds>
void ReadAsEach(const engine::SaveFile& file, const std::string& key) {
    (file.Load(key, Kinds()), ...);
}

/// Reads every key as every kind, and answers what the file holds, as it would be written again.
std::vector<std::string> ReadAll(const std::vector<std::string>& keys) {
    const engine::SaveFile file;
    std::vector<std::string> held;
    for (const std::string& key : keys) {
        ReadAsEach<bool, int, float, std::string, ZoneType, std::vector<DEquipType>,
                   std::array<bool, kAchievements>, std::map<DisasterEnemyStruct, int>, Settings,
                   CharacterCustomizationSetup>(file, key);
        held.push_back(file.KeyExists(key) ? engine::WriteJson(file.LoadValue(key), false) : "absent");
    }
    return held;
}

}  // namespace

FUZZ_TARGET(save_file) {
    using namespace SaveKeyUtility;
    fuzz::ReadsTheSameAfterAWrite("save.json", input,
                                  {SettingsKey, EnemyCountDictionary, CharacterCustom, AchievementFlag},
                                  &ReadAll, [] { engine::SaveFile().Save(fuzz::kWrittenKey, 1); });
}
