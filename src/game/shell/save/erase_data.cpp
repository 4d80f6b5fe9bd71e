#include "game/shell/save/erase_data.h"

#include "engine/content/describe.h"
#include "engine/platform/key_value_store.h"
#include "game/shell/achievements/steam_achievements.h"
#include "game/shell/framework/x_player_prefs.h"
#include "game/shell/framework/x_player_prefs_save_model.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/scenes/scene_changer.h"
#include "game/shell/settings/settings_manager.h"
#include "game/sidescenes/avatar/you_manager.h"

namespace game {

REGISTER_TYPE(EraseData);

void EraseData::Describe(Fields<EraseData>& f) {
    f.Action("EraseDataAll", &EraseData::StaticEraseDataAll);
}

void EraseData::StaticEraseDataAll() {
    Log("セーブデータ全部消す。");
    // Each step writes a whole file in place of the old, so that dying at any moment keeps the settings
    // and the backup of the preferences, whose file the erase leaves alone.
    SettingsManager::Save();
    SaveDataManager::Instance()->DeleteAllBut(SaveKeyUtility::SettingsKey);
    Service<KeyValueStore>().DeleteAllBut(XPlayerPrefsSaveModel::BackupKey(XPlayerPrefs::SaveFileName));
    YouManager::DeleteData();
    SteamAchievements::DeleteData();
    SceneChanger::Load(SceneName::Title);
}

}  // namespace game
