// "Erase All" keeps the settings and the preferences' backup whatever moment the process dies at.
#include <filesystem>

#include "engine/platform/files.h"
#include "engine/platform/key_value_store.h"
#include "game/shell/framework/x_player_prefs.h"
#include "game/shell/framework/x_player_prefs_save_model.h"
#include "game/shell/random_kills.h"
#include "game/shell/save/erase_data.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/scenes/manager_container.h"
#include "game/shell/settings/settings_manager.h"
#include "kits/encoding/json.h"
#include "kits/save_file/save_file.h"
#include "support/world_test.h"

namespace game {
namespace {

namespace fs = std::filesystem;

class EraseAll : public WorldTest {
protected:
    void SetUp() override {
        SpawnManagerContainer::LoadManagerContainer();
        Frames();
        SaveDataManager::Instance()->Save(SaveKeyUtility::KeyCount, 3);
        SettingsManager::DSettings()->CameraSpeed = 7;
        SettingsManager::Save();
        // Changed in the panel, and not yet saved: the erase keeps it too.
        SettingsManager::DSettings()->Volume_SE = 0.3f;
        XPlayerPrefs::SetInt("qarntoggle", 1);
        XPlayerPrefs::Save();
        Service<KeyValueStore>().SetString("LoadScene", "City");
        backup = Service<KeyValueStore>().GetString(BackupKey());
        ASSERT_FALSE(backup.empty());
    }

    static std::string BackupKey() { return XPlayerPrefsSaveModel::BackupKey(XPlayerPrefs::SaveFileName); }

    /// What a start finds in the files: whether the erase was done, after checking that nothing it
    /// keeps was lost.
    bool ErasedAndKept() const {
        for (const char* name : {"save.json", "save.json.spare", "values.json"}) {
            const auto text = ReadFile(DataFolder() + "/" + name);
            EXPECT_TRUE(IsJsonObject(ParseJson(text.value_or("")).value_or(Value()))) << name;
        }
        const SaveFile save;
        const auto settings = save.Load(SaveKeyUtility::SettingsKey, Settings());
        EXPECT_EQ(settings.CameraSpeed, 7);
        const bool erased = !save.KeyExists(SaveKeyUtility::KeyCount);
        EXPECT_TRUE(settings.Volume_SE == 0.3f || (!erased && settings.Volume_SE == 0.8f))
            << settings.Volume_SE;
        EXPECT_EQ(KeyValueStore().GetString(BackupKey()), backup);
        for (const auto& entry : fs::directory_iterator(DataFolder()))
            EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
        return erased;
    }

    std::string backup;
};

TEST_F(EraseAll, KeepsTheSettingsAndThePreferencesAndReturnsToTheTitle) {
    EraseData::StaticEraseDataAll();
    EXPECT_TRUE(ErasedAndKept());
    EXPECT_EQ(Service<KeyValueStore>().GetString("LoadScene"), "Title");
}

// Each round lays the files of a played game and kills a process that erases them, at a random moment
// of the erase. BRAMBOK_KILL_ROUNDS asks for more rounds than the usual 20.
TEST_F(EraseAll, KillsWhileErasingLoseNothingThatItKeeps) {
    std::map<std::string, std::string> played;
    for (const auto& entry : fs::directory_iterator(DataFolder()))
        played[entry.path().filename()] = *ReadFile(entry.path());
    const auto lay = [&] {
        for (const auto& [name, bytes] : played)
            ASSERT_TRUE(WriteFileAtomically(DataFolder() + "/" + name, bytes));
    };
    int erased = 0;
    const int early = KillAtRandomMoments(20, lay, &EraseData::StaticEraseDataAll, [&](int round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        erased += ErasedAndKept();
    });
    RecordProperty("killed before the erase was done", early);
    RecordProperty("found erased", erased);
}

}  // namespace
}  // namespace game
