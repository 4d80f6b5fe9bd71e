#include <filesystem>

#include "engine/content/scenes.h"
#include "engine/platform/environment.h"
#include "engine/platform/files.h"
#include "game/shell/achievements/steam_achievements.h"
#include "game/shell/language/language_utility.h"
#include "game/shell/scenes/manager_container.h"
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
        for (int i = 1; i < goal; ++i) count();
        Launch();
        EXPECT_FALSE(Has(type));
        count();
        EXPECT_TRUE(Has(type)) << EnumName(type);
    }
}

TEST_F(Achievements, AnUnlockIsLoggedOnceInTheCurrentLanguage) {
    Service<Environment>().machine.localTime = [] {
        return std::tm{.tm_sec = 9, .tm_min = 5, .tm_hour = 14, .tm_mday = 3, .tm_mon = 2, .tm_year = 124};
    };
    SteamAchievements::Unlock(ACHVType::Dunkleosteus);
    LanguageUtility::SetLanguage("English");
    SteamAchievements::Unlock(ACHVType::Dunkleosteus);
    SteamAchievements::Unlock(ACHVType::Genius);
    EXPECT_EQ(ReadFile(LogPath()),
              "SteamACHV_6,邓氏鱼,True,2024-03-03 14:05:09\nSteamACHV_16,Genius,True,2024-03-03 14:05:09\n");
}

TEST_F(Achievements, ALogThatCannotBeWrittenDoesNotStopTheUnlock) {
    std::filesystem::create_directory(LogPath());
    SteamAchievements::Unlock(ACHVType::Genius);
    EXPECT_TRUE(Has(ACHVType::Genius));
}

TEST_F(Achievements, TheLastOneBringsTheCrownAndBothPopUpsGoEvenWhilePaused) {
    Time::SetScale(0);
    for (int i = 2; i < SteamAchievements::AchievementMaxNum; ++i) {
        EXPECT_FALSE(Has(ACHVType::I_am_Brambok));
        SteamAchievements::Unlock(static_cast<ACHVType>(i));
    }
    EXPECT_TRUE(Has(ACHVType::I_am_Brambok));
    EXPECT_EQ(ReadFile(LogPath())->find("SteamACHV_1,"), std::string::npos);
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
    EXPECT_FALSE(FindObject("Rhinosaber/Cover") || FindObject("Genius/Cover"));
}

}  // namespace
}  // namespace game
