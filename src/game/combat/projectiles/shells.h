#pragma once

#include "game/combat/projectiles/projectile_manager.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// A body thrown toward where the camera looks.
class ThrownShot : public UpdateFromEx, public IProjectile {
public:
    void Initialize(const ProjectileData& data) override;
    /// Sends it back to its pool.
    void Destroy();

protected:
    /// `speed` is what would carry it over `toAim`. By default it is lobbed, high and slow, tumbling.
    virtual void Launch(Vec3 toAim, float speed);
    /// Hurts everything around it, and ends it.
    void Blast(DAttackType attack);

    Ref<Rigidbody> rigidbody;

private:
    ProjectileData projectileData;
    float maxRange = 35;  // metres
};

/// Explodes on impact, or when its time is up.
class Grenade : public ThrownShot {
public:
    void UpdateMe() override;
    void Explode() { Blast(DAttackType::Grenade); }

private:
    float lifeTime = 3;  // seconds left
    LayerMask layerMask = ProjectileManager::projectileLayerMask;
};

/// The grenade launcher's shell, sent straight at the aim.
class GLA01 : public Grenade {
    void Launch(Vec3 toAim, float speed) override;
};

}  // namespace game
