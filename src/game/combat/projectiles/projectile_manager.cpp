/*
 * Turns a request to fire into a flying object, and turns a hit into damage and effects. The two
 * shorter AddProjectile overloads fill in whose attack it is and which layers it can hit, then
 * pass on to the third, which works out the flight data, takes an object from its pool, attaches
 * the behaviour that KindOf chose and initializes it. Shots in flight come back through
 * ProjectileDamage, usually with a hit made by RayCastHitToHitData. Initialize has to create the
 * pools before shots can draw on them.
 */
#include "game/combat/projectiles/projectile_manager.h"

#include "engine/physics/queries.h"
#include "game/combat/damage/damage_manager.h"
#include "game/combat/damage/enemy_hit_box.h"
#include "game/combat/effects/effect_manager.h"
#include "game/combat/equipment/sushi.h"
#include "game/combat/pools/impact_manager.h"
#include "game/combat/pools/pool_manager.h"
#include "game/combat/projectiles/projectile.h"
#include "game/combat/projectiles/shells.h"
#include "game/shell/data/data_asset_manager.h"
#include "game/shell/helpers/loader.h"

namespace game {
namespace {

constexpr const char* kFolder = "Projectiles/";
constexpr float kPlasmaSpeed = 10;  // metres a second

// The names must match those in KindOf, since a shot finds its pool by name. A name without a pool
// is loaded from its template for each shot instead.
constexpr std::pair<const char*, int> kPoolSizes[] = {
    {"DefaultBullet", 100}, {"Grenade", 20}, {"RabbitGun", 20}, {"GLA01", 20},
    {"Revolver", 20},       {"P01", 20},     {"SMG02", 20},     {"DMR01", 20},
    {"GAT01", 20},          {"EG01", 20},    {"Shot1", 20},     {"Shot2", 20},
    {"SushiBomb", 10},
};

// A pool name and the function that attaches the flight behaviour are kept apart, so one model can
// serve several behaviours.
struct ShotKind {
    const char* pool;
    IProjectile& (*addBehaviour)(Object&);
};

template <class Behaviour = DefaultBullet>
ShotKind From(const char* pool) {
    // The lambda captures nothing, so it converts to the plain function pointer that ShotKind
    // holds.
    return {pool, [](Object& object) -> IProjectile& { return object.AddComponent<Behaviour>(); }};
}

void Impact(const char* pool, const HitData& hit) {
    ImpactManager::PlayImpact(pool, hit.position, hit.direction);
}

ShotKind KindOf(GunType gunType) {
    switch (gunType) {
        case GunType::RabbitGun: return From<RabbitGun>("RabbitGun");
        case GunType::Grenade: return From<Grenade>("Grenade");
        case GunType::GLA01: return From<GLA01>("GLA01");
        case GunType::Revolver: return From("Revolver");
        case GunType::GAT01: return From("GAT01");
        case GunType::DMR01: return From("DMR01");
        case GunType::EG01: return From("EG01");
        case GunType::Shot1: return From("Shot1");
        case GunType::Shot2: return From("Shot2");
        case GunType::P01: return From("P01");
        case GunType::SMG02:
        case GunType::FT01:
        case GunType::LMG01:
        case GunType::Rocketpods:
        case GunType::LA: return From("SMG02");
        // Shares the model and pool of the default bullet, but flies with its own class.
        case GunType::DLC_GoldenGun: return From<GoldenGun>("DefaultBullet");
        case GunType::DLC_Sushi: return From<SushiBomb>("SushiBomb");
        default: return From("DefaultBullet");
    }
}

}  // namespace

void ProjectileManager::Initialize() {
    Reset();
    Service<ProjectileManager>().projectileHolder = Object::Create("Projectiles");
    for (const auto& [name, size] : kPoolSizes) PoolManager::CreatePool(kFolder, name, size);
}

void ProjectileManager::Reset() {
    // Only the count starts again; the pools and the holder stay as they are.
    Service<ProjectileManager>().projectileCounter = 0;
}

void ProjectileManager::AddProjectile(DAttackType dAttackType, GunType gunType, Vec3 aPosition,
                                      Vec3 bPosition) {
    ProjectileData data;
    data.DAttackType = dAttackType;
    data.HitLayerMask = hitLayerMask_FromDeer;
    AddProjectile(gunType, std::move(data), aPosition, bPosition);
}

void ProjectileManager::AddProjectile(const EnemyAttack& eAttack, GunType gunType, Vec3 aPosition,
                                      Vec3 bPosition, float speed) {
    ProjectileData data;
    data.IsDeersAttack = false;
    data.EAttack = eAttack;
    data.HitLayerMask = hitLayerMask_FromEnemy;
    // With 0 the default speed in ProjectileData, 50, is kept.
    if (speed != 0) data.speed = speed;
    AddProjectile(gunType, std::move(data), aPosition, bPosition);
}

void ProjectileManager::AddProjectile(GunType gunType, ProjectileData projectileData, Vec3 aPosition,
                                      Vec3 bPosition) {
    ProjectileData& data = projectileData;
    const ShotKind kind = KindOf(gunType);
    data.direction = Normalized(bPosition - aPosition);
    data.startPosition = aPosition;
    data.endPosition = bPosition;
    // The starting values are kept so that a shot can work out later what share of its life and
    // strength is left.
    data.sourceStrength = data.strength;
    data.sourceLifeTime = data.lifetime;
    data.prefab = kind.pool;
    // This replaces whatever speed the caller asked for, an enemy's included.
    if (gunType == GunType::P01) data.speed = kPlasmaSpeed;
    ++Service<ProjectileManager>().projectileCounter;

    const Ref<Object> object = PoolManager::DoesPoolExist(data.prefab)
                                   ? PoolManager::GetObjectFromPool(data.prefab)
                                   : Loader::LoadTemplate(kFolder + data.prefab + "_Prefab");
    if (!object) return LogError("There is no projectile {}", data.prefab);
    // The behaviour has to be on the object before it can receive the data. Thrown shots replace
    // the direction worked out above with the camera's aim.
    kind.addBehaviour(*object).Initialize(data);
}

void ProjectileManager::ProjectileDamage(const ProjectileData& data, const HitData& hit) {
    // An empty hit ends here. Past this point the collider is used unchecked, so a hit with a
    // gameObject must have a collider too.
    if (!hit.gameObject) return;
    if (data.IsDeersAttack) {
        if (DamageManager::DamageFromDeer(*hit.collider, data.DAttackType, hit.position)) {
            // Damage to something without an EnemyHitBox shows neither blood nor a ricochet here.
            if (hit.collider->GetComponent<EnemyHitBox>()) Impact(ImpactManager::BloodSplats, hit);
            return;
        }
        // Nothing was damaged, so the attack's own effect plays at the spot, and the ricochet at
        // the end follows.
        const DeerAttack& attack = DataAssetManager::DeerAttackData().AttackList[data.DAttackType];
        EffectManager::EffectPlay(attack.effectType, hit.position);
    } else if (DamageManager::DamageFromEnemy(*hit.collider, data.EAttack, hit.position)) {
        return Impact(ImpactManager::BloodSplats, hit);
    } else {
        EffectManager::EffectPlay(data.EAttack.effectType, hit.position);
    }
    Impact(ImpactManager::Ricochet, hit);
}

HitData ProjectileManager::RayCastHitToHitData(const RaycastHit& hit) {
    // The values follow the order of the members in HitData, so reordering that struct means
    // changing this line.
    return {hit.collider, true, hit.object, hit.normal, hit.point, hit.distance};
}

}  // namespace game
