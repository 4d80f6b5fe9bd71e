/*
 * Drives enemies through spawning, damage, falling, death and the clearing of bodies, with
 * graph-driven behaviour and the laser sight checked beside them. The fixture builds the managers
 * and then an arena with three spawn points, so a test can ask EnemyManager for enemies and read
 * the results from the children of SpawnParentManager's parent objects. Some effects show in the
 * call itself and others only after a frame, which is why the tests step the world between acting
 * and looking. Expected errors are claimed with ExpectError.
 */
#include "engine/core/time.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/ui/text.h"
#include "game/combat/enemies/china_only_bad_prefab_fix.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/laser_sight.h"
#include "game/combat/enemies/spawning/enemy_manager.h"
#include "kits/puppet/puppet.h"
#include "kits/state_graph/state_graph.h"
#include "support/world_test.h"

namespace game {
namespace {

// The ground box is 1 m thick and centred at y = -0.5, so its top lies at y = 0. The order of the
// spawns matters: the level test expects enemies at x = -20, 0 and 20 in turn.
constexpr const char* kArena = R"(object "Field" {
  object "Ground" { BoxCollider { size = { 80, 1, 80 }, center = { 0, -0.5, 0 } } },
  require "lib/enemies/arena" { min = { -40, -2, -40 }, max = { 40, 10, 40 }, spawns = { { -20, 0, 0 }, { 0, 0, 20 }, { 20, 0, 0 } } },
})";

class Enemies : public WorldTest {
protected:
    Enemies() {
        Spawn(R"(prefab "prefabs/shell/manager_container" {})");
        Spawn(kArena);
        Frames();
    }

    // The described root object must carry the EnemyController itself, since the pointer is
    // dereferenced unchecked. A frame runs first, so the test meets a component that has already
    // been through one.
    EnemyController& Enemy(const std::string& description) {
        Object& made = Spawn(description);
        Frames();
        return *made.GetComponent<EnemyController>();
    }
    // This is the live child list, not a snapshot: its size changes as enemies come and go. Copy
    // it before a loop that kills them.
    static const std::vector<Object*>& Spawned() {
        return SpawnParentManager::Instance()->Enemies->Children();
    }
};

TEST_F(Enemies, WhatAHitDoesDependsOnWhoTakesIt) {
    // Each row gives the HP left from 100, or from the row's own HP, and whether Attacked is
    // raised.
    struct Case {
        const char* fields;
        float durability, damage, left;
        bool attacked;
    };
    // Damage is divided by durability: 35 / 2 takes 17.5 and leaves 82.5. The fifth row would lose
    // 200 / 2 = 100, yet loses just 35. A CivilMale and an invincible enemy lose nothing and raise
    // nothing, while one already at 0 HP stays at 0 and still raises the event. Durability 0 turns
    // a damage of 1 into a kill rather than an error.
    for (const auto& [fields, durability, damage, left, attacked] :
         {Case{"enemyType = 'Horse'", 2, 35, 82.5f, true}, Case{"enemyType = 'CivilMale'", 2, 50, 100, false},
          Case{"isInvincible = true", 2, 50, 100, false}, Case{"HP = 0", 2, 50, 0, true},
          Case{"enemyType = 'Deer_Future'", 2, 200, 65, true}, Case{"enemyType = 'Horse'", 0, 1, 0, true}}) {
        EnemyController& enemy = Enemy(fmt::format("object 'Enemy' {{ EnemyController {{ {} }} }}", fields));
        enemy.Durability = durability;
        bool raised = false;
        enemy.Attacked.Add(enemy, [&] { raised = true; });
        enemy.GetDamage(damage);
        EXPECT_NEAR(enemy.HP, left, 0.01f) << fields << ", durability " << durability;
        EXPECT_EQ(raised, attacked) << fields << ", durability " << durability;
    }
}

TEST_F(Enemies, AnIntervalRefusesHitsThatComeTooSoon) {
    EnemyController& enemy = Enemy("object 'Enemy' { EnemyController {} }");
    enemy.Durability = 1;
    // With a second gone by, the first hit comes later than its 0.5 s interval even when that is
    // counted from the enemy's creation.
    Seconds(1);
    EXPECT_TRUE(enemy.GetDamage(10, 0.5f, false));
    EXPECT_FALSE(enemy.GetDamage(10, 0.5f, false));
    // An interval of 0 lets a hit land in the same instant as the last one. Two accepted hits of
    // 10 at durability 1 leave 80, so the refused one cost nothing.
    EXPECT_TRUE(enemy.GetDamage(10, 0, false));
    EXPECT_EQ(enemy.HP, 80);
}

TEST_F(Enemies, ALimpOneGetsUpWhereItFellButNotOnceItIsDead) {
    EnemyController& enemy =
        Enemy(R"(require("lib/enemies/enemy").prefab(with(require "enemies/sheep", { tumble = "limp" })))");
    const Ref<Puppet> puppet = enemy.GetComponentInChildren<Puppet>();
    enemy.Tumble(kRight);
    // The two waits bracket the recovery: still limp at 2.9 s, up again by 3.1 s.
    Seconds(2.9f);
    ASSERT_EQ(puppet->State(), PuppetState::Dead);
    // Taken while it is still limp, because the pelvis has travelled away from where the enemy
    // stood. Getting up must bring the enemy's own object to this place and back onto the nav
    // mesh.
    const Vec3 lying = puppet->Pelvis()->Owner().Position();
    EXPECT_GT(lying.x, 1);
    Seconds(0.2f);
    EXPECT_EQ(puppet->State(), PuppetState::Alive);
    EXPECT_LT(Distance(enemy.Owner().Position(), lying), 1);
    EXPECT_TRUE(enemy.GetComponent<NavMeshAgent>()->IsOnNavMesh());

    enemy.GetDamage(1000, 0, true);
    // Four seconds is longer than the recovery of about three seconds seen above, so a dead enemy
    // that could still get up would have done so.
    Seconds(4);
    EXPECT_EQ(puppet->State(), PuppetState::Dead);
}

TEST_F(Enemies, ALevelComesOneAFrameRoundTheSpawnPositions) {
    EnemyManager::Instance()->EnemySpawn(DisasterLevel::D);
    // Three positions serve four enemies, so the fourth wraps round to the first at x = -20. The
    // size is read anew before each frame to show that exactly one enemy arrives in it.
    for (const float x : {-20, 0, 20, -20}) {
        const size_t before = Spawned().size();
        Frames();
        ASSERT_EQ(Spawned().size(), before + 1);
        EXPECT_EQ(Spawned().back()->Position().x, x);
    }
    EXPECT_FALSE(Spawned()[0]->Find("PoliceCap0")->GetComponent<MeshRenderer>()->Enabled());
}

TEST_F(Enemies, TheLastPoliceDeathShowsTheTimeTakenInHours) {
    EnemyManager::Instance()->EnemySpawn(*FindObject("Arena/Spawn 1"), EnemyType::Sheep, 1);
    Frames();
    // Moves the real-time clock by 3907 s without running frames. That splits into 1 hour, 5
    // minutes and 7 seconds, shown as "1:05:7": the minutes are padded to two digits and the
    // seconds are not.
    Service<Clock>().realNow += 3600 + 5 * 60 + 7;  // an hour and more of wrecking
    Spawned().at(0)->GetComponent<EnemyController>()->Die(true);
    Frames();
    const Ref<Object> time = FindObject("Banners/Extinction/Band/Words/Time");
    ASSERT_TRUE(time);
    EXPECT_EQ(time->GetComponent<UIText>()->Text(), "1:05:7");
}

TEST_F(Enemies, NoSpawnPositionsIsOneLoggedError) {
    // The fixture's manager has to go first, so that the request reaches a manager that was given
    // no positions.
    Destroy(EnemyManager::Instance());
    Frames();
    Spawn("object 'Bare' { EnemyManager {} }").GetComponent<EnemyManager>()->EnemySpawn(DisasterLevel::D);
    // Three frames pass after the request, so an error repeated every frame would have been logged
    // several times by now.
    Frames(3);
    ExpectError("no spawn positions");
}

TEST_F(Enemies, ADozenDeathsInAFrameBecomeBodiesAFewAFrameEachWhereItsEnemyStood) {
    constexpr size_t kDead = 10;
    for (size_t i = 0; i < kDead; ++i) {
        EnemyManager::Instance()->EnemySpawn(*FindObject("Arena/Spawn 1"), EnemyType::Sheep, 1);
        // Spawning at a given object puts the enemy in the list at once, without a frame. The ten
        // are then spread 2 m apart, from x = -10 to x = 8, so that each body can be matched to
        // its enemy.
        Spawned().back()->SetPosition({static_cast<float>(i) * 2 - 10, 0, 0});
    }
    Frames();
    // A copy, because the list it comes from loses its entries as the enemies die.
    const std::vector<Object*> enemies = Spawned();
    const Object& bodies = *SpawnParentManager::Instance()->DiedBodies;
    const size_t before = bodies.Children().size();
    for (Object* enemy : enemies) enemy->GetComponent<EnemyController>()->GetDamage(1000);

    // The first count is taken before any frame has run, and already finds four bodies. Four more
    // follow in the next frame and the last two in the one after, giving 4, 8, 10. The limit of
    // ten counts ends the loop if bodies stop coming.
    std::vector<size_t> made{bodies.Children().size() - before};
    while (made.back() < kDead && made.size() < 10) {
        Frames();
        made.push_back(bodies.Children().size() - before);
    }
    EXPECT_EQ(made, (std::vector<size_t>{4, 8, 10}));
    // Bodies appear in the order of the deaths, so body i belongs at x = 2i - 10.
    for (size_t i = 0; i < kDead; ++i)
        EXPECT_NEAR(bodies.Children()[before + i]->Position().x, static_cast<float>(i) * 2 - 10, 0.5f) << i;
    Frames();
    EXPECT_TRUE(Spawned().empty());
}

// A hundred bodies are kept. The 101st pushes out bodies[0] and leaves bodies[1], and the removal
// shows in the Ref once a frame has passed.
TEST_F(Enemies, TheHundredAndFirstBodyRemovesTheOldest) {
    std::vector<Ref<Object>> bodies;
    for (int i = 0; i < 101; ++i)
        EnemyManager::Instance()->EnemyDied(*bodies.emplace_back(Object::Create("Body")));
    Frames();
    EXPECT_FALSE(bodies[0]);
    EXPECT_TRUE(bodies[1]);
}

// A body that has come to rest among the newest keeps looking at its place among them. Once cleared away it
// is gone at the end of the frame, and a look that falls in that frame finds it with the others no longer.
TEST_F(Enemies, ABodyClearedAwayWhileItLooksForItsPlaceGoesQuietly) {
    const int framesALook = static_cast<int>(0.2f / Time::FixedStep()) + 1;
    // Each pass clears the body one frame later than the pass before, so that some pass meets the
    // frame in which the look falls.
    for (int wait = 0; wait <= framesALook; ++wait) {
        const Ref<Object> body = Spawn(R"(prefab "prefabs/enemies/bodies/sheep" { at = { 0, 1.5, 0 } })");
        EnemyManager::Instance()->EnemyDied(*body);
        // Gives the body, dropped from 1.5 m, time to come to rest.
        Seconds(4);
        Frames(wait);
        // A hundred newer bodies make this one the oldest of 101, the one to be removed.
        for (int i = 0; i < 100; ++i) EnemyManager::Instance()->EnemyDied(Object::Create("Body"));
        Frames(2);
        EXPECT_FALSE(body);
    }
}

TEST_F(Enemies, TheAdjustmentStopsAtAMissingNodeAndKeepsWhatItHasDone) {
    // The cap is there but the baton's node is not. The cap's renderer is switched off before the
    // search for the baton fails, and the failure doesn't switch it back on.
    Object& sheep = Spawn("object 'Sheep' { object 'PoliceCap0' { MeshRenderer {} } }");
    ChinaOnlyBadPrefabFix::FixGameObject(sheep, EnemyType::Sheep);
    ExpectError("Baton Rotate Parent");
    EXPECT_FALSE(sheep.GetComponentInChildren<MeshRenderer>()->Enabled());
}

TEST_F(Enemies, GraphBehavioursKeepTheirCountsFromVisitToVisit) {
    EnemyController& enemy =
        Enemy(R"(object "Enemy" { EnemyController {}, StateGraph { { start = "Wait", states = {
      Wait = { AgentGetDamage { enemyController = ref ".", attackedMoveCount = 3, AttackedState = "Choose" } },
      Choose = { OrderTransition { { "A", "B" } } },
      A = { TimeTransition { 1, "Wait" } }, B = { TimeTransition { 1, "Wait" } },
    } } } })");
    // The third hit reaches attackedMoveCount, and Choose passes straight on to A. After 1 s the
    // graph is back in Wait, where a single further hit is enough, since the count was not reset.
    // OrderTransition remembers its place too, so the visits give A, B and then A again.
    for (const char* expected : {"Wait", "Wait", "A", "B", "A"}) {
        enemy.GetDamage(1);
        EXPECT_EQ(enemy.GetComponent<StateGraph>()->CurrentState(), expected);
        Seconds(1.1f);
    }
}

TEST_F(Enemies, ALinkToAStateThatTheGraphLacksIsALoadError) {
    Spawn(
        R"(object "Enemy" { StateGraph { { start = "A", states = { A = { TimeTransition { 1, "Nowhere" } } } } } })");
    ExpectError("unknown state \"Nowhere\"");
}

// The beam passes through triggers other than the creature's hit box, and stops at the first solid or at
// that.
TEST_F(Enemies, ALaserSightStopsAtTheHitBoxOrAtAWallBeforeIt) {
    constexpr const char* kBeam = R"(object "Beam" {
  at = { 0, 1, 0 },
  LaserSight { startTransform = ref "Start", hitPointSphere = ref "Dot", lineRenderer = ref ".", maxDistance = 30,
               IgnoreLayer = { except = { "Default", "DeerHitCollider" } } },
  LineRenderer { positions = { { 0, 0, 0 }, { 0, 0, 0 } }, useWorldSpace = false },
  object "Start" {},
  object "Dot" {},
})";
    constexpr const char* kSensor = R"(object "Sensor" {
  at = { 0, 1, 3 }, BoxCollider { size = { 2, 2, 1 }, isTrigger = true },
})";
    constexpr const char* kHitBox = R"(object "Hit Point" {
  at = { 0, 1, 10 },
  object "Hit Box" {
    layer = "DeerHitCollider", Rigidbody { isKinematic = true }, SphereCollider { radius = 0.5, isTrigger = true },
    DHitbox { HitboxPoint_Normal = ref "..", blowOff = ref "." }, DBlowOff {},
  },
})";
    struct Case {
        std::optional<float> wall;  // how far along the beam a wall stands
        bool hit;
        float dot;  // how far along the beam its dot rests
    };
    // The hit box's sphere is centred 10 m along with radius 0.5, so the dot rests at 9.5. A wall
    // at 15 is behind it and changes nothing. A wall at 5 is 0.5 m thick, so its near face stops
    // the beam at 4.75. The sensor at 3 m is a trigger in each case and never stops it.
    for (const auto& [wall, hit, dot] : {Case{{}, true, 9.5f}, Case{15, true, 9.5f}, Case{5, false, 4.75f}}) {
        Object& beam = Spawn(kBeam);
        Object& sensor = Spawn(kSensor);
        Object& hitBox = Spawn(kHitBox);
        Object* blocker = wall ? &Spawn(fmt::format(R"(object "Wall" {{ at = {{ 0, 1, {} }},
  BoxCollider {{ size = {{ 4, 4, 0.5 }} }} }})",
                                                    *wall))
                               : nullptr;
        Frames(2);
        EXPECT_EQ(beam.GetComponent<LaserSight>()->IsHit, hit) << "a wall at " << wall.value_or(0);
        EXPECT_NEAR(beam.Find("Dot")->Position().z, dot, 0.02f) << "a wall at " << wall.value_or(0);
        for (Object* made : {&beam, &sensor, &hitBox, blocker}) {
            if (made) Destroy(*made);
        }
        // Destroyed objects last until the end of the frame, so one must pass before the next case
        // builds its own in the same places.
        Frames();
    }
}

}  // namespace
}  // namespace game
