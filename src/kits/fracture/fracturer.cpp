#include "kits/fracture/fracturer.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/service.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/particles/particle_system.h"
#include "kits/camera_rig/impulse.h"
#include "kits/fracture/wreck.h"

namespace engine {
namespace {

constexpr float kFewestPieces = 5;
constexpr float kPiecesPerSquareMetre = 0.11f;
constexpr float kPiecesPerMetre = 0.9f;  // both of the diagonal

}  // namespace

REGISTER_TYPE(FractureOptions);

void FractureOptions::Describe(Fields<FractureOptions>& f) {
    f.Field("crossSectionUv", &FractureOptions::crossSectionUv);
}

FractureOptions& FractureOptions::On(Object& object) {
    const auto options = object.GetComponent<FractureOptions>();
    return options ? *options : object.AddComponent<FractureOptions>();
}

REGISTER_TYPE(Fracturer);

void Fracturer::Describe(Fields<Fracturer>& f) {
    f.Field("maxFragments", &Fracturer::maxFragments);
    f.Field("maxRubble", &Fracturer::maxRubble);
    f.Field("maxPieces", &Fracturer::maxPieces);
    f.Field("dust", &Fracturer::dust);
    f.Field("chips", &Fracturer::chips);
    f.Watch("FragmentCount", &Fracturer::FragmentCount);
}

void Fracturer::Explode(Object& target) {
    const auto options = target.GetComponent<FractureOptions>();
    const Vec4 crossSectionUv = options ? options->crossSectionUv : FractureOptions().crossSectionUv;
    for (const auto& renderer : target.GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->Enabled() && renderer->GetMesh()) Break(*renderer, crossSectionUv);
    }
}

void Fracturer::Break(const MeshRenderer& renderer, Vec4 crossSectionUv) {
    const Asset<Mesh>& mesh = renderer.GetMesh();
    const float diagonal = Length(mesh->bounds.Size() * renderer.Owner().WorldScale());
    const float wanted = kFewestPieces + diagonal * (kPiecesPerMetre + diagonal * kPiecesPerSquareMetre);
    const int count = std::min({static_cast<int>(wanted), maxPieces, maxFragments});
    const fracture::ShatteredMesh& shattered = Shattered(mesh, count, crossSectionUv);
    if (shattered.pieces.empty()) return;

    MakeRoomFor(static_cast<int>(shattered.pieces.size()));
    Wreck& wreck = Object::Create("Wreck", Owner()).AddComponent<Wreck>();
    wreck.Build(shattered, renderer, *this, dice);
    wrecks.emplace_back(wreck);
    ShakeCamera(renderer.GetBounds());
}

const fracture::ShatteredMesh& Fracturer::Shattered(const Asset<Mesh>& mesh, int count, Vec4 crossSectionUv) {
    // A mesh that was made at run time may since have been dropped by everything else.
    std::erase_if(patterns,
                  [](const Pattern& pattern) { return pattern.original.Shared().use_count() == 1; });
    for (const Pattern& pattern : patterns) {
        if (pattern.original == mesh && pattern.count <= count && pattern.crossSectionUv == crossSectionUv)
            return pattern.shattered;
    }
    patterns.push_back(
        {mesh, count, crossSectionUv, fracture::ShatteredMesh::From(*mesh, count, crossSectionUv)});
    return patterns.back().shattered;
}

int Fracturer::FragmentCount() const {
    int count = 0;
    for (const Ref<Wreck>& wreck : wrecks) count += wreck ? wreck->BodyCount() : 0;
    return count;
}

void Fracturer::MakeRoomFor(int count) {
    std::erase_if(wrecks, [](const Ref<Wreck>& wreck) { return !wreck; });
    while (!wrecks.empty() && FragmentCount() + count > maxFragments) {
        wrecks.front()->Sink();
        wrecks.pop_front();
    }
}

void Fracturer::KeepRubble(Wreck& wreck) {
    std::erase_if(rubble, [](const Ref<Wreck>& kept) { return !kept; });
    rubble.emplace_back(wreck);
    while (static_cast<int>(rubble.size()) > maxRubble) {
        rubble.front()->Clear();
        rubble.pop_front();
    }
}

void Fracturer::RaiseDust(Vec3 point, float size, Color color) {
    const int count = 1 + static_cast<int>(std::min(size, 4.0f) / 2);
    if (dust) Spray(*dust, point, count, size, {});
    if (chips) Spray(*chips, point, count * 2, std::sqrt(size), color);
}

void Fracturer::Spray(ParticleSystem& system, Vec3 point, int count, float size, Color tint) {
    const int before = system.ParticleCount();
    system.EmitAt(point, kNoRotation, count);
    // Large things take longer over everything.
    const float pace = std::sqrt(size);
    for (int i = before; i < system.ParticleCount(); ++i) {
        Particle& particle = system.Particles()[i];
        particle.size *= size;
        particle.velocity *= pace;
        particle.lifetime *= std::sqrt(pace);
        particle.color = particle.color * tint;
    }
}

void Fracturer::ShakeCamera(const Bounds& bounds) const {
    constexpr float kSmallestFelt = 8;  // metres across
    constexpr float kStrongest = 1.6f;  // degrees
    const Ref<Camera> camera = Camera::Main();
    const float size = Length(bounds.Size());
    if (!camera || size < kSmallestFelt) return;
    const float distance = Distance(camera->Owner().Position(), bounds.Center());
    Service<ImpulseManager>().Add(
        {.strength = kStrongest * size / std::max(distance, size), .duration = 0.2f * std::sqrt(size)});
}

}  // namespace engine
