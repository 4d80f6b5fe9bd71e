#include "game/shell/save/erase_data.h"

#include "engine/content/describe.h"
#include "engine/platform/key_value_store.h"
#include "game/shell/achievements/steam_achievements.h"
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
    SaveDataManager::Instance()->DeleteFile();
    Service<KeyValueStore>().DeleteAll();
    YouManager::DeleteData();
    SteamAchievements::DeleteData();
    SettingsManager::Save();
    SceneChanger::Load(SceneName::Title);
}

}  // namespace game
