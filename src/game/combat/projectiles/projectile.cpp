/*
 * Moves straight-flying shots frame by frame and ends them on a hit or when their time runs out.
 * Initialize takes the shot's data and must come before the first UpdateMe, which reads speed,
 * direction and lifetime from it. UpdateMe looks along the coming step with FindHit, and either
 * delivers the hit through ProjectileManager and returns the object to its pool, or moves it and
 * ages it.
 */
#include "game/combat/projectiles/projectile.h"

#include "engine/content/describe.h"
#include "engine/physics/queries.h"
#include "game/city/eras/era_manager.h"
#include "game/combat/bosses/boss_deer.h"
#include "game/combat/pools/pool_manager.h"
#include "game/combat/projectiles/projectile_manager.h"
#include "game/creature/health/d_hitbox.h"
#include "game/shell/data/constants.h"

namespace game {
namespace {

constexpr float kLookAhead = 0.1f;  // metres beyond a frame's travel

// The creature's hit box is the one trigger that stops a shot.
bool StopsShots(const RaycastHit& hit) {
    const Object& object = *hit.object;
    if (object.HasTag("Wall")) return false;
    if (object.HasTag(ConstantScriptable::Tag_Grabbable) && EraManager::CurrentEra() == EraType::Space)
        return false;
    return !hit.collider->IsTrigger() || object.GetComponent<DHitbox>();
}

}  // namespace

REGISTER_TYPE(Projectile);
REGISTER_TYPE(DefaultBullet);
REGISTER_TYPE(RabbitGun);
REGISTER_TYPE(GoldenGun);
REGISTER_TYPE(P01);

void Projectile::Describe(Fields<Projectile>& f) {
    f.Watch("DAttackType", [](Projectile& self) { return self.projectileData.DAttackType; });
    f.Watch("IsDeersAttack", [](Projectile& self) { return self.projectileData.IsDeersAttack; });
}

void Projectile::Initialize(const ProjectileData& data) {
    projectileData = data;
    projectileData.position = data.startPosition;
    // LookRotation points +Z along the flight; the extra quarter turn about X brings the model's
    // +Y there instead.
    Owner().SetPose(data.startPosition, LookRotation(data.direction) * Euler(90, 0, 0));
    Owner().SetLayer(ProjectileManager::projectileLayer);
    InitializeSpecific();
}

void Projectile::UpdateMe() {
    ProjectileData& data = projectileData;
    const float travel = data.speed * Time::Delta();
    // The path is tested before the move, so a fast shot cannot skip a thin obstacle: at 50 metres
    // a second and 60 frames a second it travels 0.83 metres and looks 0.93 ahead.
    if (FindHit(travel + kLookAhead)) {
        ProjectileManager::ProjectileDamage(data, hitData);
        return Destroy();
    }
    data.position = Owner().Position() + data.direction * travel;
    Owner().SetPosition(data.position);

    // Taken before the time is deducted, so the share is 1 in the first frame.
    data.lifePercentage = data.lifetime / data.sourceLifeTime;
    data.strength = data.sourceStrength * data.lifePercentage;
    data.lifetime -= Time::Delta();
    if (data.lifetime <= 0) Destroy();
}

bool Projectile::FindHit(float distance) {
    const ProjectileData& data = projectileData;
    for (const RaycastHit& hit : Physics::RaycastAll(Owner().Position(), data.direction, distance,
                                                     data.HitLayerMask, Triggers::Collide)) {
        // Notify runs first, for each hit that the loop reaches, even one that would not stop the
        // shot. Where it returns true, the shot flies on.
        if (BossDeerHitChecker::Notify(*hit.object) || !StopsShots(hit)) continue;
        hitData = ProjectileManager::RayCastHitToHitData(hit);
        return true;
    }
    return false;
}

// A shot that the pool has taken back may already be someone else's.
void Projectile::Destroy() {
    if (!IsDoomed()) PoolManager::ReturnObjectToPool(projectileData.prefab, Owner());
}

// Between stopTime and waitTime the base update is skipped whole, so the shot neither moves, looks
// for hits nor ages. The pause of 0.9 seconds is thus added to its lifetime.
void P01::UpdateMe() {
    const float age = Time::Now() - firedAt;
    if (age < stopTime || age > waitTime) Projectile::UpdateMe();
}

}  // namespace game
