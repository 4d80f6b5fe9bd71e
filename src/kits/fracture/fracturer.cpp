/*
 * Breaks an object's meshes into wrecks, and keeps each cut as a pattern to be used again.
 * `Prepare` lists what may break; at intervals `LookAround` picks the nearest of it and asks for
 * patterns, and `StartCutting` hands those jobs to a worker thread. `Explode` uses the finished
 * cut, or runs the job itself if the worker has not begun it. `patterns` and `asked` stay with the
 * calling thread: the worker gets its own list of shared jobs, and results come back through
 * futures.
 */
#include "kits/fracture/fracturer.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/memory.h"
#include "engine/core/service.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "kits/camera_rig/impulse.h"
#include "kits/fracture/wreck.h"

namespace engine {
namespace {

constexpr float kPiecesPerSquareMetre = 0.11f;
constexpr float kPiecesPerMetre = 0.9f;  // both of the diagonal
// Metres from the camera, within which what may break is cut ahead, and beyond which a cut never used is let
// go; and how often, in frames, that is looked at.
constexpr float kCutAheadWithin = 130;
// Further out than the distance for cutting, so that a camera moving to and fro about that limit
// does not have the same cut made and dropped again and again.
constexpr float kForgetBeyond = 170;
constexpr int kLookInterval = 30;
// Corners of the meshes cut ahead and not yet used, the nearest first; a cut has some seven times as many.
constexpr size_t kMostCornersAhead = 15000;
// A cut costs as much for its pieces as for its corners: a plain wall of 300 corners that breaks into 72
// pieces takes as long as a detailed mesh of a thousand. A smaller mesh, in fewer pieces, is cut quickly
// enough as it breaks.
constexpr size_t kFewestCornersAhead = 500;
constexpr int kFewestPiecesAhead = 16;

// Reads the defaults where there is no component, without adding one as `On` does.
Vec4 CrossSectionUvOf(const Object& target) {
    const auto options = target.GetComponent<FractureOptions>();
    return options ? options->crossSectionUv : FractureOptions().crossSectionUv;
}

/// One for the run, which every scene's fracturer hands its cuts: a thread allocates from a heap of its own,
/// and a worker of each scene would leave a heap behind it, scattered with what the scene still held when it
/// began the next.
Worker& Cutter() {
    // Outlives each fracturer that hands it work, which is why the destructor has to wait for it.
    static Worker worker;
    return worker;
}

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
    f.Field("maxPieces", &Fracturer::maxPieces);
    f.Field("maxRubble", &Fracturer::maxRubble);
    f.Field("dust", &Fracturer::dust);
    f.Field("chips", &Fracturer::chips);
    f.Watch("FragmentCount", &Fracturer::FragmentCount);
}

// Size and scale are judged at the time of the call. Meshes left out here are cut when they break.
void Fracturer::Prepare(const Object& target) {
    Breakable breakable{target, {}};
    for (const auto& renderer : target.GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->GetMesh() && IsWorthCuttingAhead(*renderer)) breakable.renderers.emplace_back(renderer);
    }
    if (!breakable.renderers.empty()) breakables.push_back(std::move(breakable));
}

// The target's own options hold for all the renderers below it.
void Fracturer::Explode(Object& target) {
    const Vec4 crossSectionUv = CrossSectionUvOf(target);
    for (const auto& renderer : target.GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->Enabled() && renderer->GetMesh()) Break(*renderer, crossSectionUv);
    }
}

void Fracturer::Update() {
    if (--untilLook <= 0) {
        untilLook = kLookInterval;
        LookAround();
    }
    // Called each frame, since jobs asked for during a running batch have to wait until it is
    // done.
    StartCutting();
}

void Fracturer::LookAround() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 eye = camera->Owner().Position();
    // What has broken is hidden.
    std::erase_if(breakables, [](const Breakable& it) { return !it.target || !it.target->IsActive(); });
    // Points into `breakables`, which must not change until the loop below is over.
    std::vector<std::pair<float, const Breakable*>> near;
    for (const Breakable& breakable : breakables) {
        const float distance = Distance(breakable.target->Position(), eye);
        if (distance <= kForgetBeyond) near.emplace_back(distance, &breakable);
    }
    std::ranges::sort(near, {}, &std::pair<float, const Breakable*>::first);

    ForgetDropped();
    // Marked afresh each time; what is neither wanted nor used by the end is dropped.
    for (Pattern& pattern : patterns) pattern.wanted = false;
    size_t corners = 0;
    for (const auto& [distance, breakable] : near) {
        const Vec4 crossSectionUv = CrossSectionUvOf(*breakable->target);
        for (const Ref<MeshRenderer>& renderer : breakable->renderers) {
            const Asset<Mesh>& mesh = renderer ? renderer->GetMesh() : Asset<Mesh>();
            // Skips a mesh that would go over the limit but looks on, as a smaller one further off
            // may still fit: after 14000 corners, 2000 are passed over and 900 taken. The renderer
            // may also have gone since `Prepare`.
            if (!mesh || !renderer->Enabled() || corners + mesh->vertices.size() > kMostCornersAhead)
                continue;
            const int count = PieceCount(*renderer);
            Pattern* pattern = Existing(mesh, count, crossSectionUv);
            // Used patterns are kept anyway and do not count towards the limit; a wanted one has
            // been counted for a nearer object with the same mesh.
            if (pattern && (pattern->used || pattern->wanted)) continue;
            // Between the two distances an existing pattern is kept, but no new one is asked for.
            if (!pattern && distance <= kCutAheadWithin) pattern = &Find(mesh, count, crossSectionUv);
            if (!pattern) continue;
            pattern->wanted = true;
            corners += mesh->vertices.size();
        }
    }
    std::erase_if(patterns, [](const Pattern& pattern) { return !pattern.used && !pattern.wanted; });
}

bool Fracturer::IsWorthCuttingAhead(const MeshRenderer& renderer) const {
    return renderer.GetMesh()->vertices.size() >= kFewestCornersAhead ||
           PieceCount(renderer) >= kFewestPiecesAhead;
}

// Grows with the diagonal and its square: at 10 metres, with a target of 5, it is about 5 + 10 *
// (0.9 + 1.1) = 25. The limits come last, so a single mesh does not ask for more than
// `maxFragments`.
int Fracturer::PieceCount(const MeshRenderer& renderer) const {
    const float diagonal = Length(renderer.GetMesh()->bounds.Size() * renderer.Owner().WorldScale());
    const float fewest = static_cast<float>(std::max(1, Service<FractureSettings>().targetFragmentCount));
    const float wanted = fewest + diagonal * (kPiecesPerMetre + diagonal * kPiecesPerSquareMetre);
    return std::min({static_cast<int>(wanted), maxPieces, maxFragments});
}

void Fracturer::Break(const MeshRenderer& renderer, Vec4 crossSectionUv) {
    const fracture::ShatteredMesh& shattered =
        Shattered(renderer.GetMesh(), PieceCount(renderer), crossSectionUv);
    if (shattered.pieces.empty()) return;

    // Comes before the new wreck joins the list, so that it is not itself settled to make room.
    MakeRoomFor(static_cast<int>(shattered.pieces.size()));
    Wreck& wreck = Object::Create("Wreck", Owner()).AddComponent<Wreck>();
    wreck.Build(shattered, renderer, *this, dice);
    wrecks.emplace_back(wreck);
    ShakeCamera(renderer.GetBounds());
}

void Fracturer::ForgetDropped() {
    // At a count of 1 the pattern alone still holds the mesh, so nothing is left that could break
    // into it.
    std::erase_if(patterns,
                  [](const Pattern& pattern) { return pattern.original.Shared().use_count() == 1; });
}

Fracturer::Pattern* Fracturer::Existing(const Asset<Mesh>& mesh, int count, Vec4 crossSectionUv) {
    for (Pattern& pattern : patterns) {
        // A pattern with fewer pieces will do, one with more will not: a wish for 30 may get 20,
        // but a wish for 20 does not get 30, which could go over the limits.
        if (pattern.original == mesh && pattern.count <= count && pattern.crossSectionUv == crossSectionUv)
            return &pattern;
    }
    return nullptr;
}

// The pattern is entered at once, before its cut exists, so a second request for it finds the same
// job. The reference holds until `patterns` next changes.
Fracturer::Pattern& Fracturer::Find(const Asset<Mesh>& mesh, int count, Vec4 crossSectionUv) {
    ForgetDropped();
    if (Pattern* pattern = Existing(mesh, count, crossSectionUv)) return *pattern;
    const auto job = std::make_shared<CutJob>();
    job->task = std::packaged_task<Cut()>([mesh, count, crossSectionUv] {
        // The task holds its own handle on the mesh and works out the hulls too, so that this work
        // is also done ahead.
        Cut cut{fracture::ShatteredMesh::From(*mesh, count, crossSectionUv)};
        for (const auto& piece : cut.shattered.pieces)
            cut.hulls.push_back(MeshCollider::HullCornersOf(*piece.hull));
        return cut;
    });
    // Shared, because `get` is called each time the pattern is used, and a plain future gives its
    // result once.
    patterns.push_back({mesh, count, crossSectionUv, job, job->task.get_future().share()});
    asked.push_back(job);
    return patterns.back();
}

const fracture::ShatteredMesh& Fracturer::Shattered(const Asset<Mesh>& mesh, int count, Vec4 crossSectionUv) {
    Pattern& pattern = Find(mesh, count, crossSectionUv);
    // Unless the worker has begun it.
    pattern.job->Run();
    // Waits here if the worker is in the middle of this cut.
    const Cut& cut = pattern.cut.get();
    // The hulls are handed over at the first use, on the calling thread. The flag also keeps
    // `LookAround` from dropping the pattern.
    if (!std::exchange(pattern.used, true)) {
        for (size_t i = 0; i < cut.hulls.size(); ++i)
            MeshCollider::KeepHullCorners(cut.shattered.pieces[i].hull, cut.hulls[i]);
    }
    return cut.shattered;
}

Fracturer::~Fracturer() {
    // The running batch holds `this` and writes `cutting` when it ends, so the members must last
    // until then.
    Cutter().Wait();
}

void Fracturer::StartCutting() {
    // One batch at a time; later jobs gather in `asked`.
    if (asked.empty() || cutting) return;
    cutting = true;
    Cutter().Start([this, jobs = std::exchange(asked, {})] {
        for (const auto& job : jobs) job->Run();
        HandBackFreeMemory();
        // Comes last, since from here on the next batch may be started.
        cutting = false;
    });
}

int Fracturer::FragmentCount() const {
    int count = 0;
    // A wreck that no longer exists counts as nothing.
    for (const Ref<Wreck>& wreck : wrecks) count += wreck ? wreck->BodyCount() : 0;
    return count;
}

void Fracturer::MakeRoomFor(int count) {
    std::erase_if(wrecks, [](const Ref<Wreck>& wreck) { return !wreck; });
    // Oldest first, as new wrecks are added at the back. The count is taken anew at each step, so
    // it stops as soon as there is room.
    for (const Ref<Wreck>& wreck : wrecks) {
        if (FragmentCount() + count <= maxFragments) break;
        wreck->Settle();
    }
    auto heaps = std::ranges::count_if(wrecks, [](const Ref<Wreck>& wreck) { return wreck->IsRubble(); });
    // Stops one below the limit, which leaves a place free: with 5 heaps and a limit of 4, the two
    // oldest sink.
    for (auto it = wrecks.begin(); heaps >= maxRubble && it != wrecks.end();) {
        if (!(*it)->IsRubble()) {
            ++it;
            continue;
        }
        (*it)->Sink();
        it = wrecks.erase(it);
        --heaps;
    }
}

void Fracturer::RaiseDust(Vec3 point, float size, Color color) {
    // From one to three puffs: 1 at size 1, 2 at size 2, and 3 from size 4 up.
    const int count = 1 + static_cast<int>(std::min(size, 4.0f) / 2);
    if (dust) Spray(*dust, point, count, size, {});
    if (chips) Spray(*chips, point, count * 2, std::sqrt(size), color);
}

void Fracturer::Spray(ParticleSystem& system, Vec3 point, int count, float size, Color tint) {
    // Particles from this index on are the new ones; those before it have had their scaling.
    const int before = system.ParticleCount();
    system.EmitAt(point, kNoRotation, count);
    // Large things take longer over everything.
    const float pace = std::sqrt(size);
    // At size 4 a particle is 4 times as large, twice as fast, and lasts about 1.4 times as long.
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
    // Full strength up to a distance equal to the size, then falling off with distance: 16 metres
    // of wall seen from 32 give 0.8 degrees for 0.8 seconds.
    Service<ImpulseManager>().Add(
        {.strength = kStrongest * size / std::max(distance, size), .duration = 0.2f * std::sqrt(size)});
}

}  // namespace engine
