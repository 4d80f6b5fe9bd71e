/*
 * Checks the object pools and the shots drawn from them: reuse, speed, what a shot hits and when
 * it expires. The fixture sets up the pool manager and then the projectile manager, after spawning
 * the manager container and a camera. Tests then take objects from a small pool directly, or fire
 * through ProjectileManager and look for live Projectile components in the world. Shots start at
 * the origin and fly along z, so a shot's z is the distance it has flown.
 */
#include <set>

#include "engine/physics/rigidbody.h"
#include "game/combat/destructibles/object_has_health_bar.h"
#include "game/combat/pools/pool_manager.h"
#include "game/combat/projectiles/chasing_missiles.h"
#include "game/combat/projectiles/projectile.h"
#include "game/combat/projectiles/shells.h"
#include "support/world_test.h"

using namespace game;

namespace {

class Shots : public WorldTest {
protected:
    void SetUp() override {
        Spawn(R"(prefab "prefabs/shell/manager_container" {})");
        Spawn(R"(object "Camera" { Camera {} })");
        PoolManager::Initialize();
        ProjectileManager::Initialize();
    }

    static PoolData& SmallPool(int size) { return PoolManager::CreatePool("Projectiles/", "Revolver", size); }
    static void Fire(GunType gun) {
        ProjectileManager::AddProjectile(DAttackType::DesertEagle, gun, kZero, kForward);
    }
};

TEST_F(Shots, AnEmptyPoolTakesBackItsOldestObjectOrGrows) {
    PoolData& pool = SmallPool(2);
    const Ref<Object> first = pool.GetObject();
    const Ref<Projectile> added = first->AddComponent<DefaultBullet>();
    const Ref<Object> second = pool.GetObject();
    // Both objects are out, so the third request takes back the one handed out longest ago. What
    // its former user added is stripped within a frame, while the object stays active for the new
    // user.
    EXPECT_EQ(pool.GetObject(), first);
    Frames();
    EXPECT_FALSE(added);
    EXPECT_TRUE(first->IsActive());

    pool.allowNew = true;
    EXPECT_EQ(pool.inUseObjects.size(), 2u);
    // The second object is now the oldest in use and would be the next one taken back. With
    // allowNew set the pool makes a third instead, and the count in use goes from 2 to 3.
    EXPECT_NE(pool.GetObject(), second);
    EXPECT_EQ(pool.inUseObjects.size(), 3u);
}

TEST_F(Shots, APoolNeverHandsOutOneObjectTwiceOrADeadOne) {
    PoolData& pool = SmallPool(3);
    const Ref<Object> twice = pool.GetObject();
    pool.ReturnObject(*twice);
    // The second return must not list the object twice, or two users would be handed the same one.
    pool.ReturnObject(*twice);
    Destroy(pool.GetObject());
    Frames();
    // No frame follows, so this object is doomed but still exists when the pool is next asked. The
    // one destroyed above is already gone.
    Destroy(pool.freeObjects.front());

    std::set<Object*> handedOut;
    for (int user = 0; user < 3; ++user) {
        const Ref<Object> object = pool.GetObject();
        ASSERT_TRUE(object && !object->IsDoomed());
        handedOut.insert(object.Get());
    }
    EXPECT_EQ(handedOut.size(), 3u);
}

TEST_F(Shots, AShotPassesWallsAndTriggersAndStopsAtWhatItHurts) {
    Spawn(R"(object "Fence" { at = { 0, 0, 5 }, tag = "Wall", BoxCollider {} })");
    Spawn(R"(object "Zone" { at = { 0, 0, 8 }, BoxCollider { isTrigger = true } })");
    const auto target = Spawn(R"(object "Shed" { at = { 0, 0, 20 }, BoxCollider { size = { 2, 2, 0.05 } },
                                                 ObjectHasHealthBar { Durability = 5 } })")
                            .GetComponent<ObjectHasHealthBar>();
    // The shot is still short of the shed at 0.3 s and has hit it by 0.5 s. Covering 20 m in that
    // time takes at least 40 m/s, or 0.4 m in a hundredth of a second, so the 0.05 m thick target
    // can't be left to a check of the shot's position alone.
    Seconds(1);
    Fire(GunType::DesertEagle);
    Seconds(0.3f);
    EXPECT_EQ(target->HP, 100);
    Seconds(0.2f);
    EXPECT_LT(target->HP, 100);
    EXPECT_FALSE(FindObjectOfType<Projectile>());
}

TEST_F(Shots, ShotsFlyAtTheirOwnSpeedsAndExpire) {
    Fire(GunType::P01);
    ProjectileManager::AddProjectile(EnemyAttack(), GunType::AK47, kZero, kForward, 0);
    ProjectileManager::AddProjectile(EnemyAttack(), GunType::RabbitGun, kZero, kForward, 20);
    Seconds(1);
    // After one second the distance in metres equals the speed. Rounding to the nearest 5 absorbs
    // small timing differences.
    std::set<int> speeds;
    for (const auto& shot : FindObjectsOfType<Projectile>())
        speeds.insert(RoundToInt(shot->Owner().Position().z / 5) * 5);
    EXPECT_EQ(speeds, (std::set{10, 20, 50}));

    for (int shot = 0; shot < 200; ++shot) Fire(GunType::AK47);
    Frames();
    // Of 203 shots fired, 102 remain, which fits a limit of 100 for one gun with the P01 and
    // RabbitGun shots left alone.
    EXPECT_EQ(FindObjectsOfType<Projectile>().size(), 102u);
    Seconds(3.1f);
    EXPECT_FALSE(FindObjectOfType<Projectile>());
}

TEST_F(Shots, AGrenadeIsLobbedAndALauncherShellIsNot) {
    Fire(GunType::Grenade);
    Fire(GunType::GLA01);
    // Both velocities are read before a frame runs, so gravity has not yet bent them. The lob
    // rises 1 for every 2 forward; the shell flies level at twice the lob's speed.
    const Vec3 lobbed = FindObjectOfType<Grenade>()->GetComponent<Rigidbody>()->Velocity();
    const Vec3 launched = FindObjectOfType<GLA01>()->GetComponent<Rigidbody>()->Velocity();
    EXPECT_NEAR(lobbed.y, lobbed.z / 2, 0.01f);
    EXPECT_NEAR(launched.y, 0, 0.01f);
    EXPECT_NEAR(Length(launched), 2 * Length(lobbed), 0.01f);
    Seconds(3.1f);
    EXPECT_FALSE(FindObjectOfType<ThrownShot>());
}

TEST_F(Shots, ASheepMissileWaitsToBeLaunchedAndThenRunsOut) {
    const auto missile =
        Spawn(R"(object "Missile" { SheepMissile { lifeTime = 2 } })").GetComponent<SheepMissile>();
    // Waiting longer than the lifeTime of 2 s does no harm before launch. Once active, the missile
    // is 5 m out after 1 s and gone by 2.1 s.
    Seconds(3);
    missile->IsActive = true;
    Seconds(1);
    EXPECT_NEAR(missile->Owner().Position().z, 5, 0.2f);
    Seconds(1.1f);
    EXPECT_FALSE(missile);
}

}  // namespace
