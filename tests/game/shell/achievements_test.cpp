/*
 * Follows achievements from the counters that earn them to the flag, the log line and the pop-up
 * of an unlock, also on a full disk and when the process is killed. Launch starts the game anew on
 * the same data folder, so progress found afterwards must have been saved. An unlock shows in the
 * flag in memory, the flag in the save file and a line in achievement.txt, and the tests compare
 * these with each other.
 */
#include <algorithm>
#include <filesystem>

#include "engine/content/scenes.h"
#include "engine/platform/environment.h"
#include "engine/platform/files.h"
#include "game/shell/achievements/steam_achievements.h"
#include "game/shell/language/language_utility.h"
#include "game/shell/own_mount_table.h"
#include "game/shell/random_kills.h"
#include "game/shell/save/save_keys.h"
#include "game/shell/scenes/manager_container.h"
#include "kits/save_file/save_file.h"
#include "support/world_test.h"

namespace game {
namespace {

class Achievements : public WorldTest {
protected:
    void SetUp() override { Launch(); }
    void Launch() {
        Restart();
        SpawnManagerContainer::LoadManagerContainer();
        Spawn(R"(prefab "prefabs/shell/achievements" {})");
        Frames();
    }
    static bool Has(ACHVType type) {
        return SteamAchievements::Instance()->AchievementFlag[static_cast<int>(type)];
    }
    std::string LogPath() const { return DataFolder() + "/achievement.txt"; }
};

TEST_F(Achievements, CountersCarryAcrossRunsAndUnlockAtTheirGoals) {
    const std::tuple<void (*)(), int, ACHVType> counters[] = {
        {&SteamAchievements::CountGun, 30, ACHVType::Deer_hunting},
        {&SteamAchievements::CountSheep, 100, ACHVType::Counting_Sheep},
        {&SteamAchievements::CountDeerfy, 10, ACHVType::Dead_or_Deer},
        {&SteamAchievements::CountBeef, 4, ACHVType::_100_BEEF}};
    for (const auto& [count, goal, type] : counters) {
        // The relaunch one count short of the goal drops what was only in memory, so the last
        // count succeeds only if the others were saved: for guns, 29 before and one after.
        for (int i = 1; i < goal; ++i) count();
        Launch();
        EXPECT_FALSE(Has(type));
        count();
        EXPECT_TRUE(Has(type)) << EnumName(type);
    }
}

TEST_F(Achievements, AnUnlockIsLoggedOnceInTheCurrentLanguage) {
    Service<Environment>().machine.localTime = [] {
        // std::tm counts months from 0 and years from 1900, so 2 and 124 give March 2024.
        return std::tm{.tm_sec = 9, .tm_min = 5, .tm_hour = 14, .tm_mday = 3, .tm_mon = 2, .tm_year = 124};
    };
    SteamAchievements::Unlock(ACHVType::Dunkleosteus);
    LanguageUtility::SetLanguage("English");
    // This one is unlocked already, so the new language brings no second line for it.
    SteamAchievements::Unlock(ACHVType::Dunkleosteus);
    SteamAchievements::Unlock(ACHVType::Genius);
    EXPECT_EQ(ReadFile(LogPath()),
              "SteamACHV_6,邓氏鱼,True,2024-03-03 14:05:09\nSteamACHV_16,Genius,True,2024-03-03 14:05:09\n");
}

TEST_F(Achievements, ALogThatCannotBeWrittenDoesNotStopTheUnlock) {
    // A folder of the same name makes it impossible to open the log for writing.
    std::filesystem::create_directory(LogPath());
    SteamAchievements::Unlock(ACHVType::Genius);
    EXPECT_TRUE(Has(ACHVType::Genius));
}

TEST_F(Achievements, TheLastOneBringsTheCrownAndBothPopUpsGoEvenWhilePaused) {
    Time::SetScale(0);
    // Number 1 is the crown itself, so the loop starts at 2. The crown comes with the last of the
    // others and gets no line in the log.
    for (int i = 2; i < SteamAchievements::AchievementMaxNum; ++i) {
        EXPECT_FALSE(Has(ACHVType::I_am_Brambok));
        SteamAchievements::Unlock(static_cast<ACHVType>(i));
    }
    EXPECT_TRUE(Has(ACHVType::I_am_Brambok));
    EXPECT_EQ(ReadFile(LogPath())->find("SteamACHV_1,"), std::string::npos);
    // The pop-ups go between 3.9 and 4.9 seconds, by a clock that a time scale of 0 does not stop.
    Seconds(3.9f);
    EXPECT_TRUE(FindObject("Unlock Popup") && FindObject("All Done Popup"));
    Seconds(1);
    EXPECT_FALSE(FindObject("Unlock Popup") || FindObject("All Done Popup"));
}

TEST_F(Achievements, ASecretIsCoveredUntilItIsUnlocked) {
    SteamAchievements::Unlock(ACHVType::Rhinosaber);
    SteamAchievements::Instance()->DoAchievements(true);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(FindObject("Big_Time_Monkey/Cover"));
    // Only a locked secret is covered: Rhinosaber is unlocked, and Genius is locked but no secret.
    EXPECT_FALSE(FindObject("Rhinosaber/Cover") || FindObject("Genius/Cover"));
}

// On a full disk a line goes in whole or not at all, and the next unlock once there is room has a line
// of its own.
TEST_F(Achievements, OnAFullDiskTheLogKeepsItsLinesWhole) {
    InOwnMountTable([&] {
        MountSmallDisk(DataFolder(), 256 * 1024);
        // The mounted disk hides the folder's earlier files, so the game is launched again to put
        // its own there.
        Launch();
        // Leaves room for a few bytes of the next line in the log's last block, which a full disk still
        // gives.
        const std::string earlier = std::string(4085, '-') + "\n";
        // In a block of 4096 bytes, 4086 are taken and 10 are left. The next line is longer than
        // that, so writing as much as fits would leave a torn piece.
        ASSERT_TRUE(WriteFileAtomically(LogPath(), earlier));
        FillDisk(DataFolder());
        SteamAchievements::Unlock(ACHVType::Dunkleosteus);
        ExpectError("save.json: No space left on device");
        EXPECT_TRUE(Logged("cannot write " + LogPath() + ": No space left on device"));
        EXPECT_EQ(ReadFile(LogPath()), earlier);

        std::filesystem::remove(DataFolder() + "/filler");
        SteamAchievements::Unlock(ACHVType::Genius);
        const std::string log = ReadFile(LogPath()).value_or("");
        EXPECT_TRUE(log.starts_with(earlier + "SteamACHV_16,") && log.ends_with("\n")) << log;
        EXPECT_EQ(std::ranges::count(log, '\n'), 2);
    });
}

// Each round kills a process at a random moment of an unlock. A line in the log always has its flag
// saved, so that the unlock, done again, cannot log it twice.
TEST_F(Achievements, KillsWhileUnlockingNeverLeaveALineWithoutItsFlag) {
    // Holds the files as they are before the unlock. Without putting them back, a flag saved in
    // one round would keep the next round's unlock from writing its line.
    std::map<std::string, std::string> launched;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
        launched[entry.path().filename()] = *ReadFile(entry.path());
    const auto lay = [&] {
        std::filesystem::remove(LogPath());
        for (const auto& [name, bytes] : launched)
            ASSERT_TRUE(WriteFileAtomically(DataFolder() + "/" + name, bytes));
    };
    const auto unlock = [] { SteamAchievements::Unlock(ACHVType::Genius); };
    KillAtRandomMoments(20, lay, unlock, [&](int round) {
        const std::string log = ReadFile(LogPath()).value_or("");
        const auto flags = SaveFile().Load(SaveKeyUtility::AchievementFlag, std::array<bool, 18>{});
        const bool whole =
            log.starts_with("SteamACHV_16,") && std::ranges::count(log, '\n') == 1 && log.ends_with("\n");
        // A flag without a line is allowed, as the kill may fall between the two. A line has to be
        // whole and have its flag.
        EXPECT_TRUE(log.empty() || (whole && flags[16])) << "round " << round << ": " << log;
    });
}

}  // namespace
}  // namespace game
