/*
 * Turns live particles into sprites or mesh instances for the draw list. `GetBounds` places every
 * particle in the world and keeps the results, which `Shown` takes up by index while `placedFresh`
 * holds; otherwise it places the particle again. `Submit` then hands each one to `SubmitMesh` or
 * `SubmitSprite`. Whatever changes the particles or the object's placement has to clear
 * `placedFresh`, or drawing uses old places.
 */
#include <limits>

#include "engine/core/service.h"
#include "engine/graphics/draw_list.h"
#include "engine/particles/particle_system.h"

namespace engine {
namespace {

// Three colours and a share of 0.75 give place 1.5, halfway between the second and the third. At a
// share of 1 the index is already the last, so the neighbour is held to it.
Color Along(const std::vector<Color>& gradient, float share) {
    if (gradient.empty()) return {};
    const float place = Clamp01(share) * static_cast<float>(gradient.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(gradient[index], gradient[std::min(index + 1, gradient.size() - 1)],
                place - std::floor(place));
}

/// The top rows of `Compose(position, rotation, Vec3(size))`, to the bit, without the rest.
MatrixRows Placement(Vec3 position, Quat rotation, float size) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    MatrixRows rows;
    // glm indexes by column first, so `axes[0][r]` is a component of the turned x axis; the
    // position fills the fourth column.
    for (int r = 0; r < 3; ++r)
        rows[r] = Vec4(axes[0][r] * size, axes[1][r] * size, axes[2][r] * size, position[r]);
    return rows;
}

}  // namespace

Particle ParticleSystem::Placed(const Particle& particle) const {
    Particle placed = particle;
    if (!sizeOverLife.keys.empty())
        placed.size *= sizeOverLife.Evaluate(InverseLerp(0, particle.lifetime, particle.age));
    if (!localSpace) return placed;
    // A particle has a single size, so it takes the object's largest scale, and its velocity takes
    // the same.
    const float scale = Scale();
    placed.position = Owner().TransformPoint(particle.position);
    placed.velocity = Owner().TransformDirection(particle.velocity) * scale;
    placed.axis = Owner().TransformDirection(particle.axis);
    placed.size *= scale;
    return placed;
}

Particle ParticleSystem::Shown(size_t index) const {
    const Particle& particle = particles[index];
    Particle shown = placedFresh ? placed[index] : Placed(particle);
    shown.color =
        particle.color * Along(colorOverLife, InverseLerp(0, particle.lifetime, particle.age)) * tint;
    return shown;
}

Bounds ParticleSystem::GetBounds() const {
    // Cleared and marked fresh even when there are no particles: an empty list matches an empty
    // list.
    placed.clear();
    placedFresh = true;
    if (particles.empty()) return {Owner().Position(), Owner().Position()};
    // A mesh may be turned any way about its origin, so its centre's distance and its half
    // diagonal are added. For a sprite, 0.71 just covers half the diagonal of a unit square.
    const float reach = mesh ? Length(mesh->bounds.Center()) + Length(mesh->bounds.Extents()) : 0.71f;
    const float streak = facing == ParticleFacing::Velocity ? stretch : 0;
    Bounds all{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const Particle& particle : particles) {
        const Particle& shown = placed.emplace_back(Placed(particle));
        // A streak's length is allowed for on both sides: 10 m/s along x with a stretch of 0.05
        // adds 0.5 m each way.
        const Vec3 extents = glm::abs(shown.velocity) * streak + shown.size * reach;
        all = {glm::min(all.min, shown.position - extents), glm::max(all.max, shown.position + extents)};
    }
    return all;
}

void ParticleSystem::Submit(DrawList& list, const Sighting& sighting) const {
    for (size_t i = 0; i < particles.size(); ++i) {
        const Particle shown = Shown(i);
        if (shown.size <= 0) continue;
        mesh ? SubmitMesh(list, sighting, shown) : SubmitSprite(list, sighting, shown);
    }
}

void ParticleSystem::SubmitMesh(DrawList& list, const Sighting& sighting, const Particle& shown) const {
    Quat rotation = kNoRotation;
    // Meshes are not turned to the camera. The one angle goes into three axes at unequal rates,
    // which makes them tumble.
    if (facing == ParticleFacing::Camera && shown.angle != 0)
        rotation = Euler(shown.angle, shown.angle * 0.7f, shown.angle * 0.4f);
    if (facing == ParticleFacing::Velocity) rotation = LookRotation(shown.velocity);
    if (facing == ParticleFacing::Flat)
        rotation = FromToRotation(kUp, shown.axis) * AngleAxis(shown.angle, kUp);
    const Instance instance{Placement(shown.position, rotation, shown.size), shown.color};
    // Comes before the view test, since a particle out of view can still throw a shadow into it.
    if (sighting.inShadowMap) list.AddShadow(mesh.Shared(), instance, false, sighting);
    if (!sighting.inView) return;
    for (size_t slot = 0; slot < mesh->slots.size(); ++slot) {
        // The system may have fewer materials than the mesh has slots, or empty ones; those slots
        // are drawn with the default lit material.
        const bool named = slot < Materials().size() && Materials()[slot];
        list.AddMesh(mesh.Shared(), slot, named ? *Materials()[slot] : *Service<DefaultMaterials>().lit,
                     instance, false, sighting);
    }
}

void ParticleSystem::SubmitSprite(DrawList& list, const Sighting& sighting, const Particle& shown) const {
    if (!sighting.inView) return;
    const float half = shown.size / 2;
    Vec3 center = shown.position;
    Vec3 right;
    Vec3 up;
    // Only a streak needs to know where it is seen from.
    const bool streak = facing == ParticleFacing::Velocity;
    const Vec3 sight = streak ? Normalized(list.view.SightTo(shown.position)) : kZero;
    const Vec3 travel = streak ? ProjectOnPlane(shown.velocity, sight) : kZero;
    // A particle flying straight along the line of sight has no travel across the view to stretch
    // along, so it is drawn as a plain sprite facing the camera.
    if (streak && Normalized(travel) != kZero) {
        // A streak trails behind its particle, and never reaches back past where that was born.
        const Vec3 tail = travel * (std::min(stretch, shown.age) / 2);
        // `tail` is half the trail. At 10 m/s across the view, stretch 0.05, age 0.02 and size
        // 0.3, it is 0.1 long: the quad reaches 0.15 ahead of the particle and 0.35 behind.
        center -= tail;
        up = Normalized(travel) * half + tail;
        right = Normalized(Cross(travel, sight)) * half;
    } else {
        const Quat plane =
            facing == ParticleFacing::Flat ? FromToRotation(kForward, shown.axis) : list.view.rotation;
        const Quat turned = plane * AngleAxis(shown.angle, kForward);
        right = turned * kRight * half;
        up = turned * kUp * half;
    }
    list.AddSprite(SpriteQuad(center, right, up, shown.color), Style(), *GetSharedMaterial(), sighting);
}

}  // namespace engine
