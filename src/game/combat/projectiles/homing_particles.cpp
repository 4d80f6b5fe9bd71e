/*
 * Bends the velocity of live particles toward a goal and casts a ray ahead of each one to deal
 * damage. A subclass's UpdateMe picks the goal and calls SteerToward, which turns each particle
 * and then hands it to that subclass's RayCheck. RayCheck asks LookAhead what is in the way and
 * passes a hit on to ProjectileManager. Nothing is steered until Start has found the particle
 * system.
 */
#include "game/combat/projectiles/homing_particles.h"

#include <cmath>

#include "engine/content/describe.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/queries.h"
#include "game/combat/projectiles/projectile_manager.h"

namespace game {
namespace {

constexpr float kRayLength = 1;  // metres

Vec3 SlerpVectors(Vec3 from, Vec3 to, float t) {
    // A zero vector has no direction to turn from or to, so it takes the plain blend.
    if (t >= 1 || Normalized(from) == kZero || Normalized(to) == kZero) return Lerp(from, to, t);
    const Quat turn = Slerp(kNoRotation, FromToRotation(from, to), t);
    return turn * Normalized(from) * Lerp(Length(from), Length(to), t);
}

}  // namespace

REGISTER_TYPE(HomingParticles);
REGISTER_TYPE(HomingMissile);
REGISTER_TYPE(particleHoming);

void HomingParticles::Describe(Fields<HomingParticles>& f) {
    f.Field("speed", &HomingParticles::speed);
    f.Field("maxSpeed", &HomingParticles::maxSpeed);
    f.Field("homingDelay", &HomingParticles::homingDelay);
}

void HomingParticles::Start() {
    m_System = GetComponent<ParticleSystem>();
    projectileData.DAttackType = DAttackType::Rocketpods;
    projectileData.HitLayerMask = ProjectileManager::hitLayerMask_FromDeer;
}

// The pull grows as a particle closes in, and is weakest while it points away.
void HomingParticles::SteerToward(Vec3 goal) {
    if (!m_System || Time::Delta() == 0) return;
    const float whole = SqrLength(goal - Owner().Position()) + 0.001f;
    // At 60 frames a second, a delay of 1 gives about 1.67, which skips the gradual turn in
    // SlerpVectors; a delay of 2 gives about 0.83, which keeps some of the old heading.
    const float turn = Time::Delta() / (homingDelay + 0.0001f) * 100;
    for (Particle& particle : m_System->Particles()) {
        const Vec3 toGoal = goal - particle.position;
        const float facing = Dot(Normalized(particle.velocity), Normalized(toGoal)) + 1.001f;
        // With the goal 10 metres from the owner, a particle flying straight at it from 5 metres
        // away gets (100 - 25) * 2, about 150.
        const float pull = std::abs(whole - SqrLength(toGoal)) * facing;
        const Vec3 desired = particle.velocity + toGoal * (speed * 0.01f * pull);
        particle.velocity = ClampLength(SlerpVectors(particle.velocity, desired, turn), maxSpeed);
        RayCheck(particle);
    }
}

// In a slow frame a particle travels further than the usual ray reaches.
HitData HomingParticles::LookAhead(const Particle& particle) const {
    const float reach = std::max(kRayLength, Length(particle.velocity) * Time::Delta());
    const auto hit =
        Physics::Raycast(particle.position, particle.velocity, reach, projectileData.HitLayerMask);
    return hit ? ProjectileManager::RayCastHitToHitData(*hit) : HitData();
}

void HomingMissile::Fire(Ref<Collider> _target) {
    target = _target;
    GetComponent<ParticleSystem>()->Emit(1);
}

void HomingMissile::UpdateMe() {
    if (target) SteerToward(target->WorldBounds().Center());
}

void HomingMissile::RayCheck(Particle& particle) {
    const HitData hitData = LookAhead(particle);
    // The result is tested first because an empty hit has no gameObject. Ground does not stop this
    // missile.
    if (!hitData.result || hitData.gameObject->Layer() == LayerNamed("Ground")) return;
    ProjectileManager::ProjectileDamage(projectileData, hitData);
    // UpdateMe now neither steers nor checks for hits until the next Fire. SteerToward holds its
    // own copy of the goal, so clearing the target in the middle of its loop is harmless.
    target = nullptr;
    particle.age = particle.lifetime;
}

void particleHoming::Describe(Fields<particleHoming>& f) {
    f.Field("target", &particleHoming::target);
}

void particleHoming::RayCheck(Particle& particle) {
    const HitData hitData = LookAhead(particle);
    // The particle is not spent here, so it deals damage again in each frame whose ray finds
    // something.
    if (!hitData.result) return;
    Log("ヒットした　ミサイル");
    ProjectileManager::ProjectileDamage(projectileData, hitData);
}

}  // namespace game
