#pragma once

#include "game/combat/projectiles/projectile_manager.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class Rigidbody;
}

namespace game {

/// A body thrown toward where the camera looks, which explodes on impact or when its time is up.
class ThrownShell : public UpdateFromEx, public IProjectile {
public:
    void Initialize(const ProjectileData& data) override;
    void UpdateMe() override;
    void Explode();
    /// Sends it back to its pool.
    void Destroy();

protected:
    /// `speed` is what would carry it over `toAim`.
    virtual void Launch(Vec3 toAim, float speed) = 0;

    Ref<Rigidbody> rigidbody;

private:
    ProjectileData projectileData;
    float lifeTime = 3;   // seconds left
    float maxRange = 35;  // metres
    LayerMask layerMask = ProjectileManager::projectileLayerMask;
};

/// Lobbed high and slow, tumbling.
class Grenade : public ThrownShell {
    void Launch(Vec3 toAim, float speed) override;
};

/// The grenade launcher's shell, sent straight at the aim.
class GLA01 : public ThrownShell {
    void Launch(Vec3 toAim, float speed) override;
};

}  // namespace game
