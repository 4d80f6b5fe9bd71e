/*
 * Runs scene changes, saved progress and content tables through a whole game world and checks what
 * is left once it settles. Launch restarts the world, adds two tiny scenes and starts one with the
 * manager container's Init, and the tests then act through SceneChanger, the title's start button
 * or the stores. The name of the next scene travels in the key-value store under LoadScene, which
 * is empty again after a hand-over that fails. A second Launch within a test plays the part of the
 * next run: it finds what the one before it saved.
 */
#include "engine/content/content.h"
#include "engine/content/scenes.h"
#include "engine/platform/files.h"
#include "engine/platform/key_value_store.h"
#include "game/city/zone_type.h"
#include "game/shell/data/data_asset_manager.h"
#include "game/shell/framework/x_player_prefs.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/scenes/manager_container.h"
#include "game/shell/scenes/scene_changer.h"
#include "game/shell/scenes/time_scale_manager.h"
#include "game/shell/title/title_manager.h"
#include "game/shell/ui/selectable_button.h"
#include "support/world_test.h"

namespace game {
namespace {

using namespace SaveKeyUtility;

class SceneFlow : public WorldTest {
protected:
    void Launch(const std::string& scene) {
        Restart();
        for (const char* name : {"Meadow", "Forest"}) {
            AddFile(name, R"(return { object "Tree" {} })");
            Service<Content>().AddScene(name, name);
        }
        Scenes::Start(scene, &SpawnManagerContainer::Init);
        Settle();
    }
    // Ten frames leave a scene change time to end. A check made sooner may still see the loading
    // scene or its canvas.
    void Settle() { Frames(10); }
    static SaveDataManager& Store() { return *SaveDataManager::Instance(); }
};

// The gaps of 0, 1 and 2 frames put the second request in the same frame as the first and then at
// later points of the change under way. The first target has to win at each of them, with one
// manager container and no loading canvas left behind.
TEST_F(SceneFlow, ASecondLoadIsIgnoredHoweverSoonItComes) {
    for (const int framesBetween : {0, 1, 2}) {
        Launch("Meadow");
        SceneChanger::Load("Forest");
        Frames(framesBetween);
        SceneChanger::Load("Meadow");
        Settle();
        EXPECT_EQ(Scenes::ActiveName(), "Forest");
        EXPECT_EQ(FindObjectsOfType<ManagerContainer>().size(), 1u);
        EXPECT_FALSE(FindObject("Load Canvas"));
    }
}

TEST_F(SceneFlow, AReloadRebuildsTheSceneAndEndsThePause) {
    Launch("Meadow");
    // A Ref turns false once its object is destroyed, so an empty oldTree next to a Tree that can
    // be found proves that the scene was built anew and not merely kept.
    const Ref<Object> oldTree = FindObject("Tree");
    TimeScaleManager::ToZero();
    SceneChanger::Reload();
    Settle();
    EXPECT_TRUE(!oldTree && FindObject("Tree"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SceneFlow, TheLoadingPicturesNeckStretches) {
    Scenes::Start("Load Scene");
    // The scene has to run a frame before Neck can be looked up and measured. Only growth is
    // checked, not its speed.
    Frames();
    const auto neck = FindObject("Neck")->GetComponent<UIRect>();
    const float before = neck->size.x;
    Frames(2);
    EXPECT_GT(neck->size.x, before);
}

// Launch adds just Meadow and Forest, so Nowhere has no scene behind it. The failure must be
// reported, end at the title and also clear the stored name, or the bad target would linger for a
// later load.
TEST_F(SceneFlow, AHandOverThatNamesNoSceneLeadsToTheTitle) {
    Launch("Meadow");
    SceneChanger::Load("Nowhere");
    Settle();
    ExpectError("Nowhere");
    EXPECT_EQ(Scenes::ActiveName(), "Title");
    EXPECT_EQ(Service<KeyValueStore>().GetString(LoadScene), "");
}

TEST_F(SceneFlow, DamagedStoresStillLeadToTheTitle) {
    Launch("Load Scene");
    // Quitting leaves all four files on disk; value() below would throw if one of them were
    // missing.
    Quit();
    for (const char* name : {"save.json", "save.json.spare", "values.json", XPlayerPrefs::SaveFileName}) {
        const std::string path = DataFolder() + "/" + name;
        const std::string good = ReadFile(path).value();
        // Each file is cut in half, emptied and filled with 0xFE, a byte that valid UTF-8 does not
        // contain. That makes 4 x 3 = 12 launches, each with one damaged file, and finding the
        // Hint Panel is the sign that the title came up.
        for (const std::string& bytes :
             {good.substr(0, good.size() / 2), std::string(), std::string(99, '\xFE')}) {
            // An ASSERT, because a launch over an undamaged file would prove nothing.
            ASSERT_TRUE(WriteFileAtomically(path, bytes));
            Launch("Load Scene");
            EXPECT_TRUE(FindObject("Hint Panel")) << name;
            Quit();
        }
    }
}

// An unedited character goes to the editor even if the time travel is done, so the first flag
// outranks the second. The second only chooses between the two cities.
TEST_F(SceneFlow, TheStartButtonFollowsTheProgress) {
    const std::tuple<bool, bool, const char*> cases[] = {
        {false, true, "Character Edit"}, {true, false, "City"}, {true, true, "City Future"}};
    for (const auto& [edited, travelled, target] : cases) {
        Launch("Title");
        Store().Save(DoneCharaEdit, edited);
        Store().Save(TimeTraveled, travelled);
        Store().Save(CurrentZoneType, ZoneType::Bread);
        TitleManager::Instance()
            ->Owner()
            .FindDescendant("Start")
            ->GetComponent<SelectableButton>()
            ->ChoosedEvent.Invoke();
        // No frame passes between the click and this check, so the name is read before a scene
        // change can consume it.
        EXPECT_EQ(Service<KeyValueStore>().GetString(LoadScene), target);
        // The fallback is Bread as well, so a key that was merely deleted would fail here: the
        // button has to store Other.
        EXPECT_EQ(Store().Load(CurrentZoneType, ZoneType::Bread), ZoneType::Other);
    }
}

TEST_F(SceneFlow, QuittingResetsOnlyWhatLastsForOneRun) {
    Launch("Meadow");
    Store().Save(SpaceLoseCount, 5);
    Store().Save(GunTimelinePlayed, true);
    SetIsReachedLV_B(EraType::Future, true);
    SetIsReachedLV_B(EraType::Space, true);
    // The second Launch ends the first run. Each fallback below differs from the expected value,
    // so the expected values must really be in the store: the count goes from 5 to 1 and the
    // timeline flag to false, while of the two eras reached only Future stays.
    Launch("Meadow");
    EXPECT_EQ(Store().Load(SpaceLoseCount, 0), 1);
    EXPECT_FALSE(Store().Load(GunTimelinePlayed, true));
    EXPECT_TRUE(IsReachedLV_B(EraType::Future));
    EXPECT_FALSE(IsReachedLV_B(EraType::Normal) || IsReachedLV_B(EraType::Space));
}

/// The values of `E` that the rows by name of a table in content leave out.
template <class E>
std::vector<std::string> RowsMissing(const std::string& path, std::string_view table) {
    const Value& rows = Service<Content>().Load(path)[table];
    std::vector<std::string> missing;
    // Collecting the names instead of answering yes or no lets a failed comparison print which
    // rows are absent.
    for (const auto& entry : NamesOf(E{}).Entries()) {
        if (rows[entry.name].IsNil()) missing.push_back(entry.name);
    }
    return missing;
}

TEST_F(SceneFlow, TheBootContainersTablesHaveARowForEveryValue) {
    Launch("Meadow");
    // A row that content leaves out would be read as its defaults, and the game looks rows up by value.
    const std::vector<std::string> none;
    EXPECT_EQ(RowsMissing<DAttackType>("tables/attacks", "AttackList"), none);
    EXPECT_EQ(RowsMissing<EnemyType>("tables/enemies", "EnemyList"), none);
    EXPECT_EQ(RowsMissing<DisasterLevel>("tables/enemies", "EnemySpawnList"), none);
    EXPECT_EQ(RowsMissing<DisasterLevel>("tables/enemies", "EnemySpawnList_Future"), none);
    EXPECT_EQ(RowsMissing<EffectType>("tables/effects", "EffectList"), none);
    EXPECT_EQ(RowsMissing<GunType>("tables/effects", "EffectGunList"), none);

    // Having a row is not enough, so a few are also read through the typed tables. Foot must carry
    // real damage, and the dolphin's row must hold its own key.
    const auto& attacks = DataAssetManager::DeerAttackData().AttackList;
    EXPECT_GT(attacks[DAttackType::Foot].Damage, 0);
    EXPECT_EQ(attacks[DAttackType::Other].effectType, EffectType::None);
    EXPECT_EQ(DataAssetManager::EnemyData().EnemyList[EnemyType::DLC_Dolphin].enemyType,
              EnemyType::DLC_Dolphin);
    // A value without a row throws instead of giving a default entry.
    EXPECT_THROW(attacks[static_cast<DAttackType>(41)], std::out_of_range);
}

}  // namespace
}  // namespace game
