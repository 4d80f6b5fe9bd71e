// A data folder that takes no writes: each file that cannot be written is one clear error, the run keeps
// its progress, and the files hold what they held.
#include <algorithm>
#include <filesystem>

#include "engine/platform/files.h"
#include "engine/platform/key_value_store.h"
#include "game/shell/framework/x_player_prefs.h"
#include "game/shell/own_mount_table.h"
#include "kits/save_file/save_file.h"
#include "support/world_test.h"

namespace game {
namespace {

/// A little of what each of the player's files holds.
struct Progress {
    bool operator==(const Progress&) const = default;

    int keys = 0;       // the save
    std::string scene;  // the key-value store
    int starts = 0;     // the preferences
};

class TroubledDataFolder : public WorldTest {
protected:
    static void SaveProgress(const Progress& progress) {
        Service<SaveFile>().Save("KeyCount", progress.keys);
        Service<KeyValueStore>().SetString("LoadScene", progress.scene);
        XPlayerPrefs::SetInt("APPSTART_TIMES", progress.starts);
        XPlayerPrefs::Save();
    }

    static Progress LoadProgress() {
        return {Service<SaveFile>().Load("KeyCount", 0), Service<KeyValueStore>().GetString("LoadScene"),
                XPlayerPrefs::GetInt("APPSTART_TIMES")};
    }

    /// Every file of the folder but the one that fills a disk, with its bytes.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
            const std::string name = entry.path().filename();
            if (name != "filler") files[name] = ReadFile(entry.path()).value_or("unreadable");
        }
        return files;
    }

    /// Saves twice, which fails, and takes the errors: one for each file, which gives the reason.
    void FailToSave(const std::string& reason) {
        SaveProgress({4, "Space", 7});
        SaveProgress({5, "Hospital", 8});
        const std::vector<std::string> errors = TakeErrors();
        EXPECT_EQ(errors.size(), 2u) << testing::PrintToString(errors);
        for (const char* file : {"/save.json", "/values.json"}) {
            const auto says = [&](const std::string& error) {
                return error.find(DataFolder() + file + ": " + reason) != error.npos &&
                       error.find("The game plays on") != error.npos;
            };
            EXPECT_TRUE(std::ranges::any_of(errors, says))
                << file << " in " << testing::PrintToString(errors);
        }
        EXPECT_EQ(LoadProgress(), (Progress{5, "Hospital", 8}));
    }
};

TEST_F(TroubledDataFolder, AReadOnlyOneKeepsItsFilesWhole) {
    SaveProgress({3, "City", 6});
    const auto before = Files();
    InOwnMountTable([&] {
        MountReadOnly(DataFolder());
        Restart();
        FailToSave("Read-only file system");
        EXPECT_EQ(Files(), before);
        Restart();
        EXPECT_EQ(LoadProgress(), (Progress{3, "City", 6}));
    });
}

TEST_F(TroubledDataFolder, AFullOneKeepsItsFilesWholeAndTakesTheNextSaveOnceThereIsRoom) {
    InOwnMountTable([&] {
        MountSmallDisk(DataFolder(), 256 * 1024);
        Restart();
        SaveProgress({3, "City", 6});
        const auto before = Files();
        FillDisk(DataFolder());
        FailToSave("No space left on device");
        EXPECT_EQ(Files(), before);

        std::filesystem::remove(DataFolder() + "/filler");
        SaveProgress({6, "Credits", 9});
        EXPECT_TRUE(Logged(DataFolder() + "/save.json is written again"));
        Restart();
        EXPECT_EQ(LoadProgress(), (Progress{6, "Credits", 9}));
    });
}

}  // namespace
}  // namespace game
