#pragma once

#include "game/combat/gun_type.h"
#include "game/combat/projectiles/projectile_data.h"

namespace engine {
struct RaycastHit;
}

namespace game {

/// Fires every shot of the game, from `aPosition` toward `bPosition`. The gun type picks its look and flight.
class ProjectileManager {
public:
    /// Scenery (its posts included), ground and the other side's hit boxes.
    static constexpr LayerMask hitLayerMask_FromDeer = LayerMask::Of({0, 3, 19, 29});
    static constexpr LayerMask hitLayerMask_FromEnemy = LayerMask::Of({0, 3, 18, 29});
    static constexpr int projectileLayer = 0;
    /// What sets off a shell before its time.
    static constexpr LayerMask projectileLayerMask = hitLayerMask_FromDeer;

    /// Fills the pools; call it after `PoolManager::Initialize`.
    static void Initialize();
    static void Reset();

    static void AddProjectile(DAttackType dAttackType, GunType gunType, Vec3 aPosition, Vec3 bPosition);
    /// An enemy's shot. A `speed` of 0 stands for the usual one.
    static void AddProjectile(const EnemyAttack& eAttack, GunType gunType, Vec3 aPosition, Vec3 bPosition,
                              float speed);
    static void AddProjectile(GunType gunType, ProjectileData projectileData, Vec3 aPosition, Vec3 bPosition);

    /// Delivers a hit. One that does no damage still shows its effect.
    static void ProjectileDamage(const ProjectileData& data, const HitData& hit);
    static HitData RayCastHitToHitData(const RaycastHit& hit);

    /// Shots fired in this scene.
    int projectileCounter = 0;
    Ref<Object> projectileHolder;
};

}  // namespace game
