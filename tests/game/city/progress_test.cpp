/*
 * Plays through the city's progress: thrill raises the disaster level, and a level brings its cut
 * scene, enemies, music, save flag and hour of the day. Most tests open a small town written in
 * script, push a manager through its singleton, let time run and read the outcome from the scene.
 * The managers spawned by the fixture live outside the town, so saved values survive when the town
 * is destroyed and opened again. The last two tests use scenes of their own for the clock and for
 * a blackout.
 */
#include "engine/graphics/lighting.h"
#include "engine/ui/image.h"
#include "game/city/clock/time_manager.h"
#include "game/city/cutscenes/city_timeline_manager.h"
#include "game/city/power/power_plant.h"
#include "game/city/thrill/thrill_manager.h"
#include "game/combat/enemies/spawning/enemy_manager.h"
#include "game/shell/audio/bgm_manager.h"
#include "game/shell/data/data_asset_manager.h"
#include "game/shell/save/save_data_manager.h"
#include "support/world_test.h"

namespace {

using namespace game;
using enum DisasterLevel;

// Row i gives hour 6 + 2 * i and i enemies, so the level can be told from either: C is the third,
// with hour 12 and three enemies. The thresholds say how much thrill ends a level, so 30 ends D
// and starts C.
constexpr const char* kSpawnTables = R"(
    local function levels(thresholds)
      local rows = {}
      for i, level in ipairs { "E", "D", "C", "B", "A", "S" } do
        rows[level] = { NecessaryThrill = thresholds[i], Hour = 6 + 2 * i, EnemySpawnCountList = { { "Other", i } } }
      end
      return rows
    end
    return {
      EnemyList = { Other = { EnemyPrefab = object "Recruit" {} } },
      EnemySpawnList = levels { 10, 30, 60, 100, 150, 200 }, EnemySpawnList_Future = levels { 5, 6, 7, 20, 20, 20 },
    })";

// A Lua function in brackets, which OpenTown() calls by appending the era, as in ('Future'). The
// scenes start inactive and last one second, so an active one is being played. None is given for
// AKIRA, which a test relies on.
constexpr const char* kTown = R"((function(era)
    local function scene(name) return object(name) { active = false, TimelineDirector { duration = 1 } } end
    local function image(name) return object(name) { UIRect {}, UIImage {} } end
    return object "Town" {
      prefab "prefabs/shell/bgm_manager" {},
      EraManager { _CurrentEra = era }, TimeManager {},
      SpawnParentManager { Enemies = ref ".", DiedBodies = ref ".", Vehicles = ref "." },
      EnemyManager { EnemySpawnPositionList = { ref "." } },
      CityTimelineManager {
        PolicePlayables = { E = ref "E", D = ref "D", C = ref "C", B = ref "B", A = ref "A" },
        NormalPlayables = { Gun = ref "Gun", Robo = ref "Robo" }, LoadBlack = ref "Black",
      },
      ThrillManager {
        AlphabetSprites = require("ui/hud/thrill").badges,
        DisasterLVImage_Front = ref "Front", DisasterLVImage_Front2 = ref "Crest", DisasterLVImage_Back = ref "Back",
      },
      each({ "E", "D", "C", "B", "A", "Gun", "Robo" }, scene), each({ "Front", "Crest", "Back" }, image),
      object "Black" { active = false },
    }
  end))";

class Progress : public WorldTest {
protected:
    Progress() {
        // The tables go in before the managers are spawned, so that they are there whenever a
        // manager first looks for them.
        AddFile("tables/enemies", kSpawnTables);
        Spawn(R"(prefab "prefabs/shell/manager_container" {})");
        Frames();
    }

    void OpenTown(const std::string& era = "Normal") {
        town = Spawn(kTown + fmt::format("('{}')", era));
        Frames(2);
    }
    float Fill(const char* image) const { return town->Find(image)->GetComponent<UIImage>()->FillAmount(); }
    bool Shows(const char* scene) const { return town->Find(scene)->IsActive(); }
    static ThrillManager& Thrill() { return *ThrillManager::Instance(); }
    static CityTimelineManager& CutScenes() { return *CityTimelineManager::Instance(); }
    static int Spawned() { return EnemyManager::Instance()->EnemyCount; }
    static bool Saved(const char* key) { return SaveDataManager::Instance()->Load(key, false); }
    static bool Plays(const Asset<AudioClip>& music) {
        const auto source = BGMManager::Instance()->GetComponent<AudioSource>();
        return source->IsPlaying() && source->Clip() == music;
    }

    Ref<Object> town;
};

TEST_F(Progress, ThrillJumpsLevelsAndStopsAtTheTop) {
    OpenTown();
    Thrill().AddThrill(35);
    EXPECT_EQ(Thrill().CurrentDisasterLV, C);
    EXPECT_EQ(TimeManager::Hour(), 12);
    // C runs from 30 to 60, so 35 fills (35 - 30) / (60 - 30) = 5 / 30. The front image trails the
    // crest by 0.05.
    EXPECT_NEAR(Fill("Crest"), 5.0f / 30, 1e-5f);
    EXPECT_NEAR(Fill("Front"), 5.0f / 30 - 0.05f, 1e-5f);

    Thrill().AddThrill(90);
    EXPECT_EQ(Thrill().CurrentDisasterLV, A);
    EXPECT_TRUE(Saved(SaveKeyUtility::ReachedLV_A));
    // 35 + 90 = 125 passes both 60 and 100 at once, and a level that is jumped over sets no flag.
    EXPECT_FALSE(Saved(SaveKeyUtility::ReachedLV_B));
    Thrill().AddThrill(500);
    // The crest still shows what 125 gives, (125 - 100) / (150 - 100) = 0.5, so the extra 500 does
    // not move it.
    EXPECT_FLOAT_EQ(Fill("Crest"), 0.5f);
}

TEST_F(Progress, TheFutureHasItsOwnThresholdsFlagsAndMusic) {
    OpenTown("Future");
    EXPECT_TRUE(Plays(BGMManager::BGM().BGM_Future));
    // Thrill of exactly 7 meets the thresholds 5, 6 and 7, which leads to B.
    Thrill().AddThrill(7);
    Seconds(2);
    EXPECT_TRUE(Plays(BGMManager::BGM().BGM_B_Future));
    // The table gives B the hour 14, yet in this era the clock stays at 8.
    EXPECT_EQ(TimeManager::Hour(), 8);

    Thrill().AddThrill(50);
    // Equal thresholds leave a range of zero, 20 - 20, to divide by; the fill must come out as 0.
    EXPECT_EQ(Fill("Crest"), 0) << "its last two thresholds are equal";
    EXPECT_TRUE(Saved(SaveKeyUtility::ReachedLV_B_Future) && Saved(SaveKeyUtility::ReachedLV_A_Future));
    EXPECT_FALSE(Saved(SaveKeyUtility::ReachedLV_B) || Saved(SaveKeyUtility::ReachedLV_A));
}

TEST_F(Progress, TheFirstCutScenePlaysOnlyAfterTheCharacterEdit) {
    SaveDataManager::Instance()->Save(SaveKeyUtility::CharaEditAfter, true);
    OpenTown();
    EXPECT_TRUE(Shows("E"));
    EXPECT_EQ(Time::Scale(), 0);
    Seconds(1.5f);
    EXPECT_EQ(Spawned(), 1);

    // The new town starts from the same save, so this shows that the first scene used up its flag:
    // time runs on, and E's single enemy does not come.
    Destroy(town);
    Frames();
    OpenTown();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Plays(BGMManager::BGM().BGM_E));
    Seconds(1.5f);
    EXPECT_EQ(Spawned(), 0);
}

TEST_F(Progress, OverlappingCutScenesTakeTurnsAndSpawnEachLevelOnce) {
    OpenTown();
    Thrill().SetDisasterLV(D);
    Frames(3);
    Thrill().SetDisasterLV(C);
    CutScenes().PlayTimeline(PlayableType::Gun);
    Seconds(0.5f);
    // A later level takes over from the level scene being played, while Gun has to wait for its
    // turn.
    EXPECT_TRUE(Shows("C") && !Shows("D") && !Shows("Gun"));

    Thrill().SetDisasterLV(C);
    Thrill().SetDisasterLV(B);
    Seconds(1);
    EXPECT_TRUE(Shows("Gun"));
    EXPECT_EQ(Time::Scale(), 0);
    Seconds(1.5f);
    EXPECT_TRUE(Shows("B"));
    Seconds(3);
    EXPECT_FALSE(CutScenes().IsTimelinePlaying());
    EXPECT_EQ(Time::Scale(), 1);
    // C brings three and B four. Asking for C twice adds nothing, and D's two never come because C
    // cut its scene short.
    EXPECT_EQ(Spawned(), 3 + 4);
    EXPECT_TRUE(Plays(BGMManager::BGM().BGM_B));
}

TEST_F(Progress, HammeringSkipStillEndsACutScene) {
    OpenTown();
    CutScenes().PlayTimeline(PlayableType::Robo);
    // Skips arrive on twelve frames in a row, so later ones can fall while the scene is already
    // closing. One that started the closing over could keep time stopped.
    for (int frame = 0; frame < 12; ++frame) {
        CutScenes().SkipTimeline();
        Frames();
    }
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Progress, NothingPausesForAMissingCutSceneOrAfterDeath) {
    OpenTown();
    CutScenes().PlayTimeline(PlayableType::AKIRA);
    ExpectError("AKIRA");
    // The level is set just before the death, so its own scene must not stop time either.
    Thrill().SetDisasterLV(D);
    CutScenes().Dead();
    CutScenes().PlayTimeline(PlayableType::Gun);
    Seconds(0.5f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(CutScenes().IsTimelinePlaying());
}

TEST_F(Progress, SchedulesFireOnlyOnTheMinuteThatTheClockLandsOnEveryDay) {
    Spawn(R"(object "Clock" { TimeManager { scheduler = {
        { "soon", 8, 2 }, { "lunch", 12, 0 }, { "tea", 14, 0 }, { "night", 0, 1 } } } })");
    // The clock starts at 8:00 and moves a minute a second, so 8:02 comes between 1.9 and 2.1
    // seconds.
    Seconds(1.9f);
    EXPECT_FALSE(Logged("スケジュール"));
    Seconds(0.2f);
    EXPECT_TRUE(Logged("スケジュール：soon"));

    TimeManager::SetHour(14);
    TimeManager::SetMinute(0);
    Frames();
    // Jumping from 8:02 to 14:00 passes over 12:00, and what is passed over does not fire.
    EXPECT_TRUE(Logged("スケジュール：tea") && !Logged("lunch"));

    TimeManager::ChangeTime(23, 59);
    Seconds(3.5f);
    // Three minutes after 23:59 it is 0:02, which is 2 in minutes. The hour wraps at midnight, but
    // DayProgress() goes on past 100.
    EXPECT_EQ(TimeManager::Hour() * 60 + TimeManager::Minute(), 2);
    EXPECT_GT(TimeManager::DayProgress(), 100);
    EXPECT_TRUE(Logged("スケジュール：night"));
}

TEST_F(Progress, ABlackoutOutlastsTheMovingSkyButNotItsScene) {
    town = Spawn(R"(object "Town" {
        Lighting {}, TimeManager { initialHour = 23 },
        SkyManager { "prefabs/city/sky/day_cycle", "prefabs/city/sky/day_sky" },
        PowerPlant { powerCount = 1, CableOFF = "materials/cable_off", Building = "materials/building", Saru = ref "Monkey" },
        object "Monkey" {} })");
    Frames(2);
    PowerPlant::Instance()->OFF({});
    Frames(2);
    const SharedMaterial building = SharedMaterial::Load("materials/building");
    EXPECT_EQ(Lighting::Current().night, 1);
    EXPECT_EQ(Lighting::Current().reflectionIntensity, 0);
    EXPECT_EQ(building->emission.r, 0);

    // Hour 24 + 12 is noon on the next day, when the sky's own light must be back.
    TimeManager::ChangeTime(24 + 12, 0);
    Frames(2);
    EXPECT_EQ(Lighting::Current().night, 0);
    Destroy(town);
    Frames();
    // The material is shared and outlives the town, so the darkened emission has to be put back
    // when the scene goes.
    EXPECT_EQ(building->emission.r, 1);
}

}  // namespace
