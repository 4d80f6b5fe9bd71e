/*
 * Strikes crates, enemies and a civilian in the ways the game can, and checks the health that is
 * left. Most blows go through DamageManager or AreaDamage, while others come from a fighter's
 * limbs, a scanned ray or homing particles. Targets start at 100 HP and lose the damage divided by
 * their Durability, so the tests pick durabilities that give round numbers. The last tests cover
 * weapon drops and two plain functions, for flinch angles and for damage numbers.
 */
#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/ui/widgets/bar.h"
#include "game/combat/damage/area_damage.h"
#include "game/combat/damage/damage_manager.h"
#include "game/combat/damage/fighter.h"
#include "game/combat/damage/fire_test.h"
#include "game/combat/destructibles/object_has_health_bar.h"
#include "game/combat/effects/item_drop_manager.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/creature/health/d_hitbox.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/save/save_keys.h"
#include "kits/floating_text/floating_text.h"
#include "support/world_test.h"

using namespace game;

namespace {

class Damage : public WorldTest {
protected:
    void SetUp() override {
        Spawn(R"(prefab "prefabs/shell/manager_container" {})");
        Seconds(1);
    }
    // `fields` go inside the ObjectHasHealthBar, while `more` adds components beside it. Crates
    // are spawned with no position, so several of them lie in the same place.
    ObjectHasHealthBar& Crate(const std::string& fields = "", const std::string& more = "") {
        return *Spawn("object 'Crate' { BoxCollider {}, ObjectHasHealthBar { " + fields + " }, " + more +
                      " }")
                    .GetComponent<ObjectHasHealthBar>();
    }
    // Hits the first collider found on the target or its children, and returns whether the blow
    // was taken.
    static bool Strike(Object& target, DAttackType type = DAttackType::Foot) {
        return DamageManager::DamageFromDeer(*target.GetComponentInChildren<Collider>(), type, kOne);
    }
};

TEST_F(Damage, DurabilityDividesABlow) {
    struct Case {
        const char* fields;
        float damage, left;
    };
    // 40 / 2 leaves 80 and 40 / 0.5 leaves 20, while 40 / 0.3 is over 133 and must stop at 0. With
    // Durability 0 the least damage breaks the crate, but no damage must leave it whole, although
    // 0 / 0 is not a number.
    for (const Case& c : {Case{"Durability = 2", 40, 80},
                          {"Durability = 0.5", 40, 20},
                          {"Durability = 0.3", 40, 0},
                          {"Durability = 0", 0.1f, 0},
                          {"Durability = 0", 0, 100},
                          {"isInvincible = true", 500, 100}}) {
        ObjectHasHealthBar& crate = Crate(c.fields);
        crate.GetDamage(c.damage);
        EXPECT_FLOAT_EQ(crate.HP, c.left) << c.fields;
        EXPECT_EQ(crate.hasBreak, c.left == 0) << c.fields;
        EXPECT_EQ(crate.Owner().IsActive(), c.left > 0) << c.fields;
    }
}

TEST_F(Damage, AnAttackIsPacedPushesAndPassesThroughTriggers) {
    ObjectHasHealthBar& crate = Crate("Durability = 4", "Rigidbody { useGravity = false }");
    EXPECT_TRUE(Strike(crate.Owner()));
    EXPECT_GT(crate.GetComponent<Rigidbody>()->Velocity().x, 1);
    // A second blow at once is refused; half a second later one is taken again, and by then the
    // crate has its own scale back.
    EXPECT_FALSE(Strike(crate.Owner()));
    Seconds(0.5f);
    EXPECT_EQ(crate.Owner().LocalScale(), kOne);
    EXPECT_TRUE(Strike(crate.Owner()));
    // Two blows of 40 / 4 = 10 were taken, and the refused one cost nothing.
    EXPECT_FLOAT_EQ(crate.HP, 80);

    Seconds(0.5f);
    crate.GetComponent<Collider>()->SetTrigger(true);
    EXPECT_FALSE(Strike(crate.Owner()));
}

TEST_F(Damage, AHitBoxPassesBlowsOnUnlessItsEnemyIsHeldOrMissing) {
    // What is already broken on the same body lets the blow through to the enemy.
    Object& sheep = Spawn(R"(object "Sheep" {
        EnemyController { enemyType = "Other", isTumbleEnabled = false },
        object "Wool" { BoxCollider {}, EnemyHitBox { Durability = 5 }, ObjectHasHealthBar { HP = 0 } } })");
    Frames();
    EnemyController& enemy = *sheep.GetComponent<EnemyController>();
    EXPECT_TRUE(Strike(sheep, DAttackType::Revolver));
    // The blow of 10 is divided by the enemy's Durability alone; the hit box's own 5 plays no
    // part.
    EXPECT_FLOAT_EQ(enemy.HP, 100 - 10 / enemy.Durability);
    enemy.Grabbed = true;
    EXPECT_FALSE(Strike(sheep, DAttackType::Revolver));

    EXPECT_FALSE(Strike(Spawn("object 'Stray' { BoxCollider {}, EnemyHitBox {} }")));
    EXPECT_TRUE(Logged("ECSない！！ + Stray"));
}

TEST_F(Damage, TheGoldenGunSwellsACiviliansHeadUpToALimit) {
    Object& civilian = Spawn(R"(object "Civilian" {
        EnemyController { enemyType = "CivilMale" }, HeadScaleChanger { head = ref "Head" },
        object "Head" { BoxCollider {}, EnemyHitBox {} } })");
    for (int i = 0; i < 12; ++i) {
        // Each strike must count as taken, even once the head has stopped growing at 21, and the
        // 0.3 seconds keep them from being refused as too soon.
        EXPECT_TRUE(Strike(civilian, DAttackType::DLC_GoldenGun));
        Seconds(0.3f);
    }
    EXPECT_FLOAT_EQ(civilian.Find("Head")->LocalScale().x, 21);
    EXPECT_EQ(civilian.GetComponent<EnemyController>()->HP, 100);
}

TEST_F(Damage, AnExplosionReachesSixteenCollidersAndTheBarsShareAPool) {
    Object& wreckage = Spawn(R"(prefab "prefabs/combat/wreckage" {})");
    std::vector<Ref<ObjectHasHealthBar>> crates;
    crates.reserve(20);
    for (int i = 0; i < 20; ++i) crates.emplace_back(Crate("Durability = 50"));
    AreaDamage::DamageFromDeer(DAttackType::Grenade, 3, kZero);
    // All twenty crates are within reach, but one explosion handles sixteen colliders at most, so
    // four keep their 100 HP.
    EXPECT_EQ(std::ranges::count_if(crates, [](const auto& crate) { return crate->HP < 100; }), 16);

    EXPECT_TRUE(Logged("HealthBarのプールサイズが足りていません"));
    // The grenade's 200 / 50 takes 4 from a crate, and its bar shows the 96 that are left.
    EXPECT_EQ(wreckage.GetComponentsInChildren<UIBar>().at(1)->GetValue(), 96);
    Seconds(2);
    EXPECT_TRUE(wreckage.GetComponentsInChildren<UIBar>().empty());
    EXPECT_TRUE(wreckage.Find("Damage Numbers")->Children().empty());
}

TEST_F(Damage, AFightersLimbHitsEachTargetOnceAWindow) {
    // The second collider overlaps the first, so a limb meets the same crate twice in one window.
    ObjectHasHealthBar& crate = Crate("Durability = 5", "BoxCollider { center = { 0.2, 0, 0 } }");
    Fighter& fighter = *Spawn(R"(object "Boxer" { Fighter {},
        object "Left" { CapsuleCollider {}, DHitCollider { hitType = { "LEFT_HAND" }, dAttackType = "PunchRuch" } },
        object "Foot" { CapsuleCollider {}, DHitCollider { hitType = { "RIGHT_LEG" }, dAttackType = "Katana" } } })")
                            .GetComponent<Fighter>();
    Frames(3);
    for (const float left : {95, 90}) {
        // The second start comes while the first window is open and must not allow another hit.
        // Each window costs 5 HP, from 100 to 95 and then 90, and ending it lets the crate be hit
        // again.
        fighter.OnHitEventStart(1 | 16);
        fighter.OnHitEventStart(8);
        Frames(6);
        fighter.OnHitEventEnd();
        Frames(3);
        EXPECT_FLOAT_EQ(crate.HP, left);
    }
}

TEST_F(Damage, AShotFromTheRayStrikesOnlyWhatTheRayLastMet) {
    ObjectHasHealthBar& crate = Crate("Durability = 2");
    Object& gun = Spawn(
        "object 'Gun' { at = { 0, 5, 0 }, HitScanner { direction = { 0, -1, 0 }, distance = 10 }, "
        "FireTest {} }");
    const FireTest& fire = *gun.GetComponent<FireTest>();
    // The scanner has not run a frame yet, so there is no hit for the shot to use.
    fire.Fire();
    EXPECT_FLOAT_EQ(crate.HP, 100) << "fired before the ray was cast";
    Seconds(0.1f);
    fire.Fire();
    // The ray goes down from y = 5 to the crate at the origin, and the shot costs 50 / 2 = 25.
    EXPECT_FLOAT_EQ(crate.HP, 75);
    // Moved aside, the ray meets nothing, and that must clear the crate it met before.
    gun.SetPosition({20, 5, 0});
    Seconds(0.1f);
    fire.Fire();
    EXPECT_FLOAT_EQ(crate.HP, 75);
}

// Unlike a rocket, it does not stop at the first hit.
TEST_F(Damage, AHomingSwarmTurnsToItsTargetAndStrikesItAgainAndAgain) {
    // The particle sets out along x while the crate lies 12 away along z, so it can only arrive by
    // turning.
    Object& range = Spawn(R"(object "Range" {
        object "Crate" { at = { 0, 0, 12 }, BoxCollider { size = 2 }, ObjectHasHealthBar { Durability = 1100 } },
        object "Swarm" { ParticleSystem { burst = 1, direction = { 1, 0, 0 }, spread = 0, speed = 8, lifetime = 6 },
                         particleHoming { target = ref "../Crate" } } })");
    const ObjectHasHealthBar& crate = *range.Find("Crate")->GetComponent<ObjectHasHealthBar>();
    Seconds(5);
    // One strike costs 110 / 1100 = 0.1, so a loss of more than 0.15 takes at least two.
    EXPECT_LT(crate.HP, 100 - 1.5f * 110 / 1100) << "one particle should strike more than once";
    EXPECT_TRUE(Logged("ヒットした　ミサイル"));
}

TEST_F(Damage, WornEquipmentDoesNotUseUpTheAdvancedWeapons) {
    using enum DEquipType;
    SaveDataManager::Instance()->Save(SaveKeyUtility::EquipedItemIndex, std::vector{AK47, LA});
    ItemDropManager& drops = *Spawn(R"(object "Drops" { ItemDropManager {
        treasure = object "Chest" {}, DropEquipProList = { "LA", "EG01" },
        pickups = { EG01 = object "Rail Gun" {}, Key = object "Gold Key" {} } } })")
                                  .GetComponent<ItemDropManager>();
    Frames();
    // LA is already worn, so the first drop is EG01's pickup. That uses up the list, and the
    // second drop falls back to the key. Each drop clears isEquipPro, so it is set anew.
    for (const char* expected : {"Rail Gun", "Gold Key"}) {
        drops.isEquipPro = true;
        drops.DropNewWeapon(kZero);
        EXPECT_TRUE(FindObject(expected)) << expected;
        EXPECT_FALSE(drops.isEquipPro);
    }
    // Nothing was saved as unlocked beforehand, so the worn AK47 and LA are added to the list
    // along with the new EG01.
    EXPECT_EQ(SaveDataManager::Instance()->Load(SaveKeyUtility::UnlockedItemIndex, std::vector<DEquipType>{}),
              (std::vector{AK47, LA, EG01}));
}

TEST(Flinch, CountsSixthsOfATurn) {
    // The count starts at 1 and steps up on each multiple of 60: 59.9 gives 1 and 60 gives 2.
    // Negative angles mirror this, so 0 is never an index, and a half turn gets 4 or -4 by its
    // sign.
    for (const auto& [angle, index] :
         {std::pair{0.0f, 1}, {59.9f, 1}, {60, 2}, {179, 3}, {180, 4}, {-1, -1}, {-60, -2}, {-180, -4}}) {
        EXPECT_EQ(DHitbox::AngleToIndex(angle), index) << angle;
    }
}

TEST(DamageText, IsShort) {
    // Rounding can carry into the next unit: 999.7 becomes 1000 and reads 1K, not 1000. Thousands
    // keep one decimal while they are small, as in 1.3K, but 15400 is cut to 15K, and a zero
    // decimal is dropped.
    for (const auto& [value, text] : {std::pair{0.0f, "0"},
                                      {39.6f, "40"},
                                      {999.7f, "1K"},
                                      {1250.1f, "1.3K"},
                                      {15400, "15K"},
                                      {1e6f, "1M"}}) {
        EXPECT_EQ(ShortNumber(value), text);
    }
}

}  // namespace
