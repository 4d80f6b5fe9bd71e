/*
 * Rolls the credits of each ending in a paused game and sorts a list of names. The scene's name is
 * set before the roll is spawned, and it decides both the wait for the end buttons and the
 * achievement.
 */
#include "engine/core/scene_graph.h"
#include "game/shell/achievements/steam_achievements.h"
#include "game/shell/credits/credit_scroller.h"
#include "game/shell/scenes/manager_container.h"
#include "support/world_test.h"

namespace game {
namespace {

using Credits = WorldTest;

TEST_F(Credits, EachEndingHasItsOwnTimingAndAchievement) {
    const std::tuple<const char*, float, ACHVType> endings[] = {
        {"City Future BossDeer 2", 5, ACHVType::_13th_Deer}, {"Hospital", 8, ACHVType::The_Trudeer_Show}};
    for (const auto& [scene, untilButtons, achievement] : endings) {
        Restart();
        Service<SceneGraph>().ReplaceScenes(scene);
        SpawnManagerContainer::LoadManagerContainer();
        Spawn(R"(prefab "prefabs/shell/achievements" {})");
        const auto roll = Spawn(R"(prefab "prefabs/shell/credits_roll" {})").GetComponent<CreditScroller2>();
        // As a reference it shows the flag as it is at each later check.
        const bool& unlocked = SteamAchievements::Instance()->AchievementFlag[static_cast<int>(achievement)];
        Frames();
        Time::SetScale(0);

        roll->StartCredit();
        Seconds(1);
        EXPECT_TRUE(FindObject("Title Card"));
        // Starting again restarts the wait. In the first ending the buttons are still absent 5.8
        // seconds after the first start, and there 5.2 seconds after the second.
        roll->StartCredit();
        Seconds(untilButtons - 0.2f);
        EXPECT_FALSE(FindObject("End Buttons") || unlocked) << scene;
        Seconds(0.4f);
        EXPECT_TRUE(FindObject("End Buttons") && unlocked) << scene;
        EXPECT_LT(roll->GetComponentInChildren<UIScrollbar>(Search::IncludeInactive)->GetValue(), 1);

        roll->StopCredit();
        EXPECT_FALSE(FindObject("End Buttons"));
    }
}

TEST_F(Credits, SortingLeavesTheFirstEntriesAndTheLastInPlace) {
    const Object& list = Spawn(R"(object "List" {
        CreditsSort { targetParent = ref ".", startIndex = 1 },
        each({ "z", "b", "C", "a", "0" }, function(name) return object(name) {} end) })");
    SpawnManagerContainer::LoadManagerContainer();
    Frames();
    std::string order;
    for (const Object* entry : list.Children()) order += entry->Name();
    // With a startIndex of 1, z stays first, and 0 stays last. Case is ignored between them, or C
    // would come before a and b.
    EXPECT_EQ(order, "zabC0");
}

}  // namespace
}  // namespace game
