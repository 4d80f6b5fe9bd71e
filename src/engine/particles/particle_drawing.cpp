#include <limits>

#include "engine/core/service.h"
#include "engine/graphics/draw_list.h"
#include "engine/particles/particle_system.h"

namespace engine {
namespace {

Color Along(const std::vector<Color>& gradient, float share) {
    if (gradient.empty()) return {};
    const float place = Clamp01(share) * static_cast<float>(gradient.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(gradient[index], gradient[std::min(index + 1, gradient.size() - 1)],
                place - std::floor(place));
}

}  // namespace

Particle ParticleSystem::Placed(const Particle& particle) const {
    Particle placed = particle;
    if (!sizeOverLife.keys.empty())
        placed.size *= sizeOverLife.Evaluate(InverseLerp(0, particle.lifetime, particle.age));
    if (!localSpace) return placed;
    const float scale = Scale();
    placed.position = Owner().TransformPoint(particle.position);
    placed.velocity = Owner().TransformDirection(particle.velocity) * scale;
    placed.axis = Owner().TransformDirection(particle.axis);
    placed.size *= scale;
    return placed;
}

Particle ParticleSystem::Shown(const Particle& particle) const {
    Particle shown = Placed(particle);
    shown.color =
        particle.color * Along(colorOverLife, InverseLerp(0, particle.lifetime, particle.age)) * tint;
    return shown;
}

Bounds ParticleSystem::GetBounds() const {
    if (particles.empty()) return {Owner().Position(), Owner().Position()};
    const float reach = mesh ? Length(mesh->bounds.Center()) + Length(mesh->bounds.Extents()) : 0.71f;
    const float streak = facing == ParticleFacing::Velocity ? stretch : 0;
    Bounds all{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
    for (const Particle& particle : particles) {
        const Particle shown = Placed(particle);
        const Vec3 extents = glm::abs(shown.velocity) * streak + shown.size * reach;
        all = {glm::min(all.min, shown.position - extents), glm::max(all.max, shown.position + extents)};
    }
    return all;
}

void ParticleSystem::Submit(DrawList& list, const Sighting& sighting) const {
    for (const Particle& particle : particles) {
        const Particle shown = Shown(particle);
        if (shown.size <= 0) continue;
        mesh ? SubmitMesh(list, sighting, shown) : SubmitSprite(list, sighting, shown);
    }
}

void ParticleSystem::SubmitMesh(DrawList& list, const Sighting& sighting, const Particle& shown) const {
    Quat rotation = kNoRotation;
    if (facing == ParticleFacing::Camera && shown.angle != 0)
        rotation = Euler(shown.angle, shown.angle * 0.7f, shown.angle * 0.4f);
    if (facing == ParticleFacing::Velocity) rotation = LookRotation(shown.velocity);
    if (facing == ParticleFacing::Flat)
        rotation = FromToRotation(kUp, shown.axis) * AngleAxis(shown.angle, kUp);
    const Instance instance{ToRows(Compose(shown.position, rotation, Vec3(shown.size))), shown.color};
    if (sighting.inShadowMap) list.AddShadow(mesh.Shared(), instance, false, sighting);
    if (!sighting.inView) return;
    for (size_t slot = 0; slot < mesh->slots.size(); ++slot) {
        const bool named = slot < Materials().size() && Materials()[slot];
        list.AddMesh(mesh.Shared(), slot, named ? *Materials()[slot] : *Service<DefaultMaterials>().lit,
                     instance, false, sighting);
    }
}

void ParticleSystem::SubmitSprite(DrawList& list, const Sighting& sighting, const Particle& shown) const {
    if (!sighting.inView) return;
    const float half = shown.size / 2;
    const Vec3 sight = Normalized(list.view.SightTo(shown.position));
    const Vec3 travel = ProjectOnPlane(shown.velocity, sight);
    Vec3 center = shown.position;
    Vec3 right;
    Vec3 up;
    if (facing == ParticleFacing::Velocity && Normalized(travel) != kZero) {
        // A streak trails behind its particle, and never reaches back past where that was born.
        const Vec3 tail = travel * (std::min(stretch, shown.age) / 2);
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
