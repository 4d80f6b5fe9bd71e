/*
 * Emits particles, moves them, bounces them off colliders and removes them when their time is up.
 * `Advance` does a frame's work in a fixed order: move, drop the expired, emit, then report
 * collisions. `RunEmitter` turns time and distance travelled into calls of `Spawn`, which `EmitAt`
 * also reaches directly. `Advance` returns false once nothing is left to do, so whatever gives the
 * system new work calls `KeepAdvancing`.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/mesh/mesh.h"
#include "engine/physics/queries.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;

struct Seeds {
    uint64_t next = 1;
};

}  // namespace

REGISTER_TYPE(ParticleSystem);

void ParticleSystem::Describe(Fields<ParticleSystem>& f) {
    using S = ParticleSystem;
    f.Field("playOnAwake", &S::playOnAwake);
    f.Field("looping", &S::looping);
    f.Field("realTime", &S::realTime);
    f.Field("destroyWhenDone", &S::destroyWhenDone);
    f.Field("startDelay", &S::startDelay);
    f.Field("duration", &S::duration);
    f.Field("burst", &S::burst);
    f.Field("rate", &S::rate);
    f.Field("ratePerMetre", &S::ratePerMetre);
    f.Field("maxParticles", &S::maxParticles);
    f.Field("emitter", &S::emitter);
    f.Field("direction", &S::direction);
    f.Field("spread", &S::spread);
    f.Field("radius", &S::radius);
    f.Field("box", &S::box);
    f.Field("localSpace", &S::localSpace);
    f.Field("lifetime", &S::lifetime);
    f.Field("speed", &S::speed);
    f.Field("size", &S::size);
    f.Field("spin", &S::spin);
    f.Field("colors", &S::colors);
    f.Field("gravity", &S::gravity);
    f.Field("drag", &S::drag);
    f.Field("sizeOverLife", &S::sizeOverLife);
    f.Field("colorOverLife", &S::colorOverLife);
    f.Field("facing", &S::facing);
    f.Field("stretch", &S::stretch);
    f.Field("mesh", &S::mesh);
    f.Field("collidesWith", &S::collidesWith);
    f.Field("hitsTriggers", &S::hitsTriggers);
    f.Field("bounce", &S::bounce);
    f.Field("dieOnCollision", &S::dieOnCollision);
    f.Field("sendCollisionMessages", &S::sendCollisionMessages);
    f.Watch("isPlaying", &S::IsPlaying);
    f.Watch("particleCount", &S::ParticleCount);
    f.Action("Play", &S::Play);
    f.Action("Stop", &S::Stop);
    f.Action("Clear", &S::Clear);
    f.Action("Emit", &S::Emit);
}

void ParticleSystem::OnEnable() {
    EffectRenderer::OnEnable();
    // A new seed at each enabling, so that systems with the same settings do not roll the same
    // particles.
    dice = RandomStream(Service<Seeds>().next++);
    // Whoever hid only the renderer, as a distance check does, gets back what was playing.
    if (playOnAwake && !merelyHidden) Begin();
    if (playing) KeepAdvancing();
}

void ParticleSystem::OnDisable() {
    EffectRenderer::OnDisable();
    particles.clear();
    placedFresh = false;
    // Distance covered while disabled then earns no particles from `ratePerMetre`.
    lastPosition.reset();
    merelyHidden = Owner().IsActive();
    // Only a looping system hidden by its own switch stays playing, and `OnEnable` resumes it. A
    // single run that is cut short does not come back with the switch.
    playing = playing && looping && merelyHidden;
}

void ParticleSystem::OnTransformChanged() {
    // Particles in `localSpace` move with the object, so their stored world places no longer hold.
    placedFresh = false;
    EffectRenderer::OnTransformChanged();
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& system : Owner().GetComponentsInChildren<ParticleSystem>())
        system->Begin();
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& system : Owner().GetComponentsInChildren<ParticleSystem>())
        system->playing = false;
}

void ParticleSystem::Clear() {
    // `Particles()` also marks the stored places as out of date.
    for (const Ref<ParticleSystem>& system : Owner().GetComponentsInChildren<ParticleSystem>())
        system->Particles().clear();
}

bool ParticleSystem::IsAlive() const {
    return std::ranges::any_of(Owner().GetComponentsInChildren<ParticleSystem>(), [](const auto& system) {
        return system->IsLive() && (system->playing || !system->particles.empty());
    });
}

void ParticleSystem::Begin() {
    // A system that does not loop starts over even in mid-run; its living particles stay.
    if (playing && looping) return;
    playing = burstDue = true;
    // With a delay of 0.5 the clock starts at -0.5, and `RunEmitter` emits nothing until it
    // reaches 0.
    cycleTime = -startDelay;
    lastPosition.reset();
    KeepAdvancing();
}

void ParticleSystem::Emit(int count) {
    EmitAt(Owner().Position(), Owner().Rotation(), count);
}

void ParticleSystem::EmitAt(Vec3 position, Quat rotation, int count) {
    if (!IsLive()) return;
    for (int i = 0; i < count; ++i) Spawn(position, rotation, 0);
    KeepAdvancing();
}

float ParticleSystem::Scale() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    return std::max({scale.x, scale.y, scale.z});
}

void ParticleSystem::Spawn(Vec3 position, Quat rotation, float age) {
    // At the limit new particles are dropped; old ones are not pushed out.
    if (ParticleCount() >= maxParticles) return;
    placedFresh = false;
    const Vec3 axis = Normalized(direction);
    const Vec3 outwards = AngleAxis(dice.Range(0.0f, 360.0f), axis) * Perpendicular(axis);
    // An even draw of the cosine covers the cap of the sphere evenly, where an even draw of the
    // angle would crowd the middle. With a spread of 60, `ahead` lies between 0.5 and 1; a ring
    // always takes 0.5, which leaves 0.866 outwards.
    const float widest = std::cos(spread * kDegToRad);
    const float ahead = emitter == EmitterShape::Ring ? widest : dice.Range(widest, 1.0f);
    // Rounding could take the difference just below zero, and the root would then be NaN.
    const Vec3 heading = axis * ahead + outwards * std::sqrt(std::max(1 - ahead * ahead, 0.0f));
    // A ring uses the same `outwards` for place and heading, so each particle flies away from the
    // centre on its own side.
    Vec3 offset = emitter == EmitterShape::Ring ? outwards * radius : dice.InsideUnitSphere() * radius;
    if (emitter == EmitterShape::Box) offset = (Vec3{dice.Value(), dice.Value(), dice.Value()} - 0.5f) * box;

    // In `localSpace` the object's scale is left to `Placed`; applying it here too would count it
    // twice.
    const float scale = localSpace ? 1 : Scale();
    if (localSpace) {
        // Callers give a world pose. For `Emit` the rotation cancels out to none.
        position = Owner().InverseTransformPoint(position);
        rotation = Inverse(Owner().Rotation()) * rotation;
    }
    const Vec3 velocity = rotation * heading * (Roll(speed) * scale);
    // A particle born part way through the frame starts where its velocity has taken it by now, so
    // it needs no `Move` this frame.
    particles.push_back({.position = position + rotation * offset * scale + velocity * age,
                         .velocity = velocity,
                         .axis = rotation * axis,
                         .age = age,
                         .lifetime = Roll(lifetime),
                         .size = Roll(size) * scale,
                         .angle = spin == Vec2() ? 0 : dice.Range(0.0f, 360.0f),
                         .spin = Roll(spin),
                         .color = colors.empty() ? Color{} : dice.Pick(colors)});
}

void ParticleSystem::RunEmitter(float seconds) {
    const Vec3 here = Owner().Position();
    // The first call after a start has no last position and counts as no distance. During the
    // delay the position is still noted, so travel in that time earns nothing.
    const Vec3 before = std::exchange(lastPosition, here).value_or(here);
    cycleTime += seconds;
    if (cycleTime < 0) return;
    if (std::exchange(burstDue, false)) Emit(burst);

    // Fractions carry over: 30 a second at 0.02 s a frame earns 0.6, so the first frame emits none
    // and the second, at 1.2, emits one and keeps 0.2. The cap bounds what a long frame or a far
    // jump can earn.
    owed = std::min(owed + rate * seconds + ratePerMetre * Distance(before, here),
                    static_cast<float>(maxParticles));
    const int count = static_cast<int>(owed);
    owed -= static_cast<float>(count);
    // Spread over the frame, so that a fast emitter leaves a stream rather than clumps.
    for (int i = 0; i < count; ++i) {
        // Four particles in a frame of 0.04 s get ages 0, 0.01, 0.02 and 0.03, each a quarter of
        // the way further back.
        const float ago = static_cast<float>(i) / static_cast<float>(count);
        Spawn(Lerp(here, before, ago), Owner().Rotation(), ago * seconds);
    }
    if (cycleTime < duration) return;
    // Keeps the overshoot, so cycles do not drift: 1.02 with a duration of 1 goes on from 0.02. A
    // duration of 0 must not reach `Repeat`.
    cycleTime = duration > 0 ? Repeat(cycleTime, duration) : 0;
    // A looping system owes its next burst from here, which the next frame pays; any other stops
    // emitting.
    playing = burstDue = looping;
}

void ParticleSystem::Move(Particle& particle, float seconds, std::vector<Ref<Object>>& struck) const {
    constexpr float kClearance = 0.02f;
    constexpr float kSlide = 0.7f;  // the share of its speed along a surface that survives a hit
    // Gravity pulls toward the world's down even when velocities are in the object's space.
    const Vec3 down = localSpace ? Owner().InverseTransformDirection(kDown) : kDown;
    particle.age += seconds;
    particle.angle += particle.spin * seconds;
    // Dividing by the drag, rather than subtracting it, slows a particle without ever turning it
    // back, however long the frame.
    particle.velocity = (particle.velocity + down * (kGravity * gravity * seconds)) / (1 + drag * seconds);
    const Vec3 from = std::exchange(particle.position, particle.position + particle.velocity * seconds);
    // The line cast needs world positions, so particles in `localSpace` do not collide.
    if (localSpace || collidesWith == LayerMask{} || from == particle.position) return;

    const auto hit = Physics::Linecast(from, particle.position, collidesWith,
                                       hitsTriggers ? Triggers::Collide : Triggers::Ignore);
    if (!hit) return;
    // Splits the velocity at the surface. Landing on a floor at 2 along and 4 down with a bounce
    // of 0.3 leaves 1.4 along and 1.2 up.
    const Vec3 into = Project(particle.velocity, hit->normal);
    particle.velocity = (particle.velocity - into) * kSlide - into * bounce;
    // Held a little off the surface, so that the next cast does not start on it.
    particle.position = hit->point + hit->normal * kClearance;
    particle.spin *= kSlide;
    // `Advance` removes it in this same frame, right after the moves.
    if (dieOnCollision) particle.age = particle.lifetime;
    if (sendCollisionMessages && std::ranges::count(struck, hit->object) == 0) struck.push_back(hit->object);
}

void ParticleSystem::TellOfCollisions(const std::vector<Ref<Object>>& struck) {
    for (const Ref<Object>& other : struck) {
        // An earlier handler may have destroyed this object.
        if (!other) continue;
        ForEachBehaviour(Owner(), [&](Behaviour& behaviour) { behaviour.OnParticleCollision(*other); });
        ForEachBehaviour(*other, [&](Behaviour& behaviour) { behaviour.OnParticleCollision(Owner()); });
    }
}

bool ParticleSystem::Advance() {
    const float seconds = realTime ? Time::RealDelta() : Time::Delta();
    if (seconds <= 0) return true;
    std::vector<Ref<Object>> struck;
    placedFresh = false;
    for (Particle& particle : particles) Move(particle, seconds, struck);
    // Done before emitting, so that the expired make room under `maxParticles`.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (playing) RunEmitter(seconds);
    // Handlers may emit or clear particles, so they run only once the loops over `particles` are
    // over.
    TellOfCollisions(struck);

    if (playing || !particles.empty()) return true;
    if (!destroyWhenDone) return false;
    // Destroying the object takes the systems below it along, so it waits until they have finished
    // too.
    if (IsAlive()) return true;
    Destroy(Owner());
    return false;
}

}  // namespace engine
