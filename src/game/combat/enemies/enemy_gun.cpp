/*
 * Fires enemy guns, from one barrel after another. Both kinds of gun share Shoot, which plays the
 * current barrel's effects and sound, launches the projectile and moves on to the next barrel.
 * EnemyGun fires by itself while its laser sight has a hit, whereas EnemyGunWithoutHit waits for a
 * call to Fire and aims at the creature, with one shot or a timed burst. The effects must be
 * placed before the first shot, or it goes without flash and shell.
 */
#include "game/combat/enemies/enemy_gun.h"

#include "engine/content/describe.h"
#include "engine/particles/particle_system.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/combat/enemies/laser_sight.h"
#include "game/combat/projectiles/projectile_manager.h"
#include "game/creature/brambok_manager.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/data/data_asset_manager.h"

namespace game {
namespace {

// Keeps the order of the parents, so that one index picks the same barrel in both effect lists.
// Without a prefab the list is empty, which Shoot allows for.
std::vector<Ref<ParticleSystem>> PlaceEffects(const Prefab& effect, const std::vector<Ref<Object>>& parents) {
    std::vector<Ref<ParticleSystem>> placed;
    if (!effect) return placed;
    for (const Ref<Object>& parent : parents) {
        Object& copy = Instantiate(effect, parent);
        copy.SetLocalPose(kZero, kNoRotation);
        placed.push_back(copy.GetComponentInChildren<ParticleSystem>(Search::IncludeInactive));
    }
    return placed;
}

}  // namespace

template <class T>
void EnemyBarrels::DescribeBarrels(Fields<T>& f) {
    f.Field("gunType", &EnemyBarrels::gunType);
    f.Field("attackIndex", &EnemyBarrels::attackIndex);
    f.Field("FireFXParent", &EnemyBarrels::FireFXParent);
    f.Field("ShellFXParent", &EnemyBarrels::ShellFXParent);
    // Named through T, so that each gun registers its own Fire beside the shared fields.
    f.Action("Fire", &T::Fire);
}

const Effect_Gun& EnemyBarrels::Effect() const {
    return DataAssetManager::EffectData().EffectGunList[gunType];
}

void EnemyBarrels::MakeEffects() {
    FireFXList = PlaceEffects(Effect().FireFXPrefab, FireFXParent);
    ShellFXList = PlaceEffects(Effect().ShellFXPrefab, ShellFXParent);
}

// Needs enemyController set, as the attack comes from its row.
void EnemyBarrels::Shoot(Vec3 from, Vec3 to, float speed) {
    if (currentGunIndex < FireFXList.size()) FireFXList[currentGunIndex]->Play();
    if (currentGunIndex < ShellFXList.size()) ShellFXList[currentGunIndex]->Emit(1);
    SoundManager::PlaySound(Effect().FireSFX, 1, from);  // heard from the gun's side
    ProjectileManager::AddProjectile(enemyController->Row().EnemyAttackList.at(attackIndex), gunType, from,
                                     to, speed);
    // The flash list sets the cycle: three flashes give 0, 1, 2, 0. With none, the index returns
    // to 0 after each shot, so only the first shell effect can play.
    if (++currentGunIndex >= FireFXList.size()) currentGunIndex = 0;
}

REGISTER_TYPE(EnemyGun);

void EnemyGun::Describe(Fields<EnemyGun>& f) {
    DescribeBarrels(f);
    f.Required("laserSight", &EnemyGun::laserSight);
}

void EnemyGun::UpdateMe() {
    // The wait must be exceeded, not just reached: with an interval of 2, a shot at 10.0 rules out
    // one at 12.0 but not one just after.
    if (!laserSight->IsHit || Time::Now() - lastFiredTime <= Effect().FireInterval) return;
    lastFiredTime = Time::Now();
    Fire();
}

void EnemyGun::Fire() {
    // Found on the first shot, from the same object, and kept for later ones.
    if (!enemyController) enemyController = GetComponent<EnemyController>();
    Shoot(laserSight->startTransform->Position(), laserSight->hitPointSphere->Position(), 0);
}

REGISTER_TYPE(EnemyGunWithoutHit);

void EnemyGunWithoutHit::Describe(Fields<EnemyGunWithoutHit>& f) {
    DescribeBarrels(f);
    f.Required("enemyController", &EnemyGunWithoutHit::enemyController);
    f.Required("bullet_s", &EnemyGunWithoutHit::bullet_s);
    f.Field("bullet_t", &EnemyGunWithoutHit::bullet_t);
    f.Field("isRapid", &EnemyGunWithoutHit::isRapid);
    f.Field("rapidFireInterval", &EnemyGunWithoutHit::rapidFireInterval);
    f.Field("rapidCount", &EnemyGunWithoutHit::rapidCount);
}

void EnemyGunWithoutHit::Setup() {
    MakeEffects();
    Log("effect_Gun{} guntype{}", Effect().FireSFX.Path(), EnumName(gunType));
}

// A burst runs on by itself after this returns. A second call does not stop the first, so the two
// would interleave and share the barrel index.
void EnemyGunWithoutHit::Fire() {
    if (!isRapid) return NormalFire();
    StartRoutine(RapidFire(rapidCount));
}

void EnemyGunWithoutHit::NormalFire() {
    constexpr float kSpeed = 20;  // m/s; slow enough to dodge
    // Aims at where the creature is at this moment, with no lead for its movement.
    Shoot(bullet_s->Position(), BrambokManager::DPosition(), kSpeed);
}

// Each shot aims afresh, so a burst follows a moving creature. A count of 3 at 0.2 seconds fires
// at about 0, 0.2 and 0.4; a count of 0 fires nothing.
Routine EnemyGunWithoutHit::RapidFire(int count) {
    for (int i = 0; i < count; ++i) {
        NormalFire();
        co_await WaitSeconds(rapidFireInterval);
    }
}

}  // namespace game
