#pragma once

#include "game/combat/projectiles/projectile_data.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// A shot that flies straight until it hits or its time is up. Its model's long axis is +Y.
class Projectile : public UpdateFromEx, public IProjectile {
public:
    static void Describe(Fields<Projectile>& f);

    void UpdateMe() override;
    void Initialize(const ProjectileData& data) override;
    /// Sends it back to its pool.
    virtual void Destroy();

protected:
    virtual void InitializeSpecific() {}

    ProjectileData projectileData;
    HitData hitData;

private:
    bool FindHit(float distance);
};

class DefaultBullet : public Projectile {};
class RabbitGun : public Projectile {};
class GoldenGun : public Projectile {};

/// Flies briefly, hangs in the air, and flies on.
class P01 : public Projectile {
public:
    void UpdateMe() override;

private:
    void InitializeSpecific() override { firedAt = Time::Now(); }

    float firedAt = 0;
    // Seconds after that.
    float stopTime = 0.1f;
    float waitTime = 1;
};

}  // namespace game
