#pragma once

#include "game/combat/projectiles/projectile_data.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace engine {
class ParticleSystem;
struct Particle;
}  // namespace engine

namespace game {

/// Steers the particles of the system beside it, which strike as the creature's rockets.
class HomingParticles : public UpdateFromEx {
public:
    static void Describe(Fields<HomingParticles>& f);

protected:
    void Start() override;
    void SteerToward(Vec3 goal);
    virtual void RayCheck(Particle& particle) = 0;
    /// What lies just ahead of a particle. Its `result` says whether anything does.
    HitData LookAhead(const Particle& particle) const;

    Ref<ParticleSystem> m_System;
    ProjectileData projectileData;

private:
    float speed = 10;       // how hard they pull
    float maxSpeed = 50;    // metres a second
    float homingDelay = 1;  // above 1 or so, they turn lazily
};

/// One tube of the rocket pods.
class HomingMissile : public HomingParticles {
public:
    void Fire(Ref<Collider> _target);
    void UpdateMe() override;

private:
    void RayCheck(Particle& particle) override;

    Ref<Collider> target;
};

/// A swarm that keeps its target, and hits again and again.
class particleHoming : public HomingParticles {
public:
    static void Describe(Fields<particleHoming>& f);

    void UpdateMe() override { SteerToward((target ? *target : Owner()).Position()); }

private:
    void RayCheck(Particle& particle) override;

    Ref<Object> target;
};

}  // namespace game
