/*
 * Bakes renderers that arrive with a scene into one mesh per layer, cut into patches that are
 * culled as single entries. `Add` only queues a renderer; the next `Update` merges the queue if a
 * scene has loaded since the last one, and otherwise drops it, leaving those renderers drawn
 * alone. A layer that gained members is rebuilt whole by `Remake`, whereas removal just cuts the
 * member's index runs out of its patch and leaves its triangles unused in the mesh. `members`
 * records where each one went, and `watched` lists the merged ones to check for changed looks.
 */
#include "engine/graphics/static_batches.h"

#include <algorithm>
#include <cmath>

#include "engine/content/scenes.h"
#include "engine/core/service.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/placing.h"
#include "engine/graphics/render_scene.h"

namespace engine {
namespace {

// Things of about one size share a patch, which grows with them: from 8 metres for what is 4 metres or less
// across, up to 32.
constexpr int kLeastSize = -1;
constexpr int kGreatestSize = 4;
constexpr float kCellPerRadius = 2;
constexpr float kLeastCell = 8;

// The exponent of the power of two at or below the radius, held between -1 and 4. A radius of 10
// gives 3, which `CellOf` turns into a patch 16 metres wide; for a radius below 8 the patch stays
// at 8 metres. The minimum of 0.01 keeps the logarithm finite when the bounds are empty.
int SizeOf(float radius) {
    return std::clamp(static_cast<int>(std::floor(std::log2(std::max(radius, 0.01f)))), kLeastSize,
                      kGreatestSize);
}

float CellOf(int size) {
    return std::max(kCellPerRadius * std::exp2(static_cast<float>(size)), kLeastCell);
}

// Rounds down and not towards zero, so with a side of 8, x = -3 falls in square -1 and x = 3 in
// square 0. Height plays no part.
glm::ivec2 Square(Vec3 point, float side) {
    return {static_cast<int>(std::floor(point.x / side)), static_cast<int>(std::floor(point.z / side))};
}

/// Adds the slots of `mesh` that the renderer paints in `material`, and gives the run of indices they take.
Mesh::Slot AppendSlots(Mesh& merged, const MeshRenderer& renderer, const Mesh& mesh, const Material* material,
                       std::optional<Bounds>& bounds) {
    const auto first = static_cast<uint32_t>(merged.indices.size());
    for (size_t slot = 0; slot < mesh.slots.size(); ++slot) {
        if (&*renderer.GetSharedMaterial(slot) == material)
            AppendPlaced(merged, mesh, mesh.slots[slot], renderer.Owner().WorldMatrix(), renderer.tint,
                         &bounds);
    }
    return {first, static_cast<uint32_t>(merged.indices.size()) - first};
}

/// The runs of indices that the pieces cover, neighbours joined.
template <class Piece>
std::vector<Mesh::Slot> Runs(const std::vector<Piece>& pieces, Mesh::Slot Piece::*of) {
    std::vector<Mesh::Slot> runs;
    for (const Piece& each : pieces) {
        const Mesh::Slot& piece = each.*of;
        // Pieces of {0, 300} and {300, 60}, as first index and count, become one run {0, 360}. A
        // removed piece or a far mesh lying between them starts a new run. Empty pieces, left
        // where a mesh has no slot in the material, are dropped.
        if (!runs.empty() && runs.back().firstIndex + runs.back().indexCount == piece.firstIndex) {
            runs.back().indexCount += piece.indexCount;
        } else if (piece.indexCount > 0) {
            runs.push_back(piece);
        }
    }
    return runs;
}

}  // namespace

// The whole of a layer is in memory twice, so it is made without room to spare.
void StaticBatches::Reserve(Mesh& mesh, const Layer& merged) {
    size_t vertices = 0;
    size_t indices = 0;
    for (const auto& [key, patch] : merged.patches) {
        for (const auto& [material, shared] : patch.byMaterial) {
            for (const Piece& piece : shared.pieces) {
                const auto& member = static_cast<const MeshRenderer&>(*piece.renderer);
                for (const Mesh* own : {member.GetMesh().Get(), member.farMesh.Get()}) {
                    if (!own) continue;
                    size_t used = 0;
                    for (size_t slot = 0; slot < own->slots.size(); ++slot) {
                        if (&*member.GetSharedMaterial(slot) == material) used += own->slots[slot].indexCount;
                    }
                    indices += used;
                    // An estimate: a material uses no more vertices than it has indices, and a
                    // mesh has no more than its own. 36 indices into 24 vertices count as 24, and
                    // 6 of those indices as 6.
                    vertices += std::min(used, own->vertices.size());
                }
            }
        }
    }
    mesh.vertices.reserve(vertices);
    mesh.indices.reserve(indices);
}

StaticBatches::Looks StaticBatches::LooksOf(const Renderer& renderer) {
    return {renderer.tint, renderer.castShadows, renderer.drawDistance};
}

void MergedPart::Submit(DrawList& list, const Sighting& sighting) const {
    // As a renderer with a far mesh: that casts the shadow, and stands in beyond its distance.
    const bool plain = !list.view.fullDetail;
    const bool far = plain && farDistance > 0 && sighting.distance > farDistance;
    for (const Share& share : shares) {
        if (sighting.inShadowMap) {
            for (const Mesh::Slot& run : plain ? share.farRuns : share.runs)
                list.AddPart(mesh, run, nullptr, sighting, leastSize);
        }
        if (!sighting.inView) continue;
        for (const Mesh::Slot& run : far ? share.farRuns : share.runs)
            list.AddPart(mesh, run, share.material, sighting, leastSize);
    }
}

StaticBatches::StaticBatches() {
    Scenes::Loaded().Add(listener, [this](const std::string&, LoadMode) { arrived = true; });
}

void StaticBatches::Add(Renderer& renderer) {
    members[&renderer] = {};
    waiting.push_back(&renderer);
    renderer.batched = true;
}

void StaticBatches::Remove(Renderer& renderer) {
    const auto found = members.find(&renderer);
    if (found == members.end()) return;
    const Member& member = found->second;
    if (member.merged) {
        // The last watched renderer takes the freed place and is told its new index.
        watched[member.watch] = watched.back();
        members.at(watched[member.watch]).watch = member.watch;
        watched.pop_back();
        TakeOut(renderer, member, Service<RenderScene>());
    } else {
        std::erase(waiting, &renderer);
    }
    // This comes last, because `member` refers into the entry that it erases.
    members.erase(found);
    renderer.batched = false;
}

void StaticBatches::TakeOut(const Renderer& renderer, const Member& member, RenderScene& scene) {
    Layer& merged = layers.at(member.layer);
    Patch& patch = merged.patches.at(member.patch);
    for (auto& [material, shared] : patch.byMaterial)
        std::erase_if(shared.pieces, [&](const Piece& piece) { return piece.renderer == &renderer; });
    std::erase_if(patch.byMaterial, [](const auto& entry) { return entry.second.pieces.empty(); });
    // The mesh stays as it is, and so do the patch's bounds, which still hold whatever remains.
    ShareOut(patch);
    if (!patch.byMaterial.empty()) return;
    // A patch has no slot until its first `Remake`.
    if (patch.part.sceneSlot >= 0) scene.Remove(patch.part);
    merged.patches.erase(member.patch);
    if (merged.patches.empty()) layers.erase(member.layer);
}

void StaticBatches::ShareOut(Patch& patch) {
    patch.part.shares.clear();
    for (const auto& [material, shared] : patch.byMaterial)
        patch.part.shares.push_back(
            {material, Runs(shared.pieces, &Piece::run), Runs(shared.pieces, &Piece::far)});
}

bool StaticBatches::IsMerged(const Renderer& renderer) const {
    const auto found = members.find(const_cast<Renderer*>(&renderer));
    return found != members.end() && found->second.merged;
}

void StaticBatches::Update(RenderScene& scene) {
    const bool merge = std::exchange(arrived, false);
    // The queue is emptied before the loop, so that `Remove` does not erase from the list being
    // walked.
    for (Renderer* renderer : std::exchange(waiting, {})) {
        if (!merge || !Merge(*renderer, members.at(renderer))) Remove(*renderer);
    }
    for (Renderer* renderer : std::exchange(merging, {})) scene.Remove(*renderer);
    // Done before the rebuild, so that `Remake` does not bake in a renderer that is about to
    // leave.
    for (Renderer* renderer : Restyled()) renderer->Unmerge();
    for (auto& [layer, merged] : layers) {
        if (merged.joined) Remake(layer, merged, scene);
    }
}

// Code may change these fields without a word. Looking at all of them in every frame would cost as much as
// culling them did, so each frame looks at a share of them in turn.
std::vector<Renderer*> StaticBatches::Restyled() {
    constexpr size_t kFramesToLookAtAll = 8;
    // They are only collected here, as unmerging reorders `watched`.
    std::vector<Renderer*> changed;
    // With 100 watched, 13 are looked at in each frame, so a change is noticed within 8 frames.
    const size_t count = std::min(watched.size(), watched.size() / kFramesToLookAtAll + 1);
    for (size_t i = 0; i < count; ++i) {
        nextWatched = nextWatched + 1 < watched.size() ? nextWatched + 1 : 0;
        Renderer* renderer = watched[nextWatched];
        if (LooksOf(*renderer) != members.at(renderer).looks) changed.push_back(renderer);
    }
    return changed;
}

bool StaticBatches::Merge(Renderer& renderer, Member& member) {
    // Asked again, as the answer may have changed since the renderer was queued. The cast below
    // requires that only mesh renderers say yes.
    if (!renderer.CanMerge()) return false;
    const Bounds bounds = renderer.GetBounds();
    const int size = SizeOf(Length(bounds.Extents()));
    const glm::ivec2 square = Square(bounds.Center(), CellOf(size));
    const auto& meshRenderer = static_cast<const MeshRenderer&>(renderer);
    // Whatever a patch applies as a whole is part of its key, so renderers that differ in shadows
    // or distances never share one.
    member = {.merged = true,
              .looks = LooksOf(renderer),
              .watch = watched.size(),
              .layer = renderer.Owner().Layer(),
              .patch = {.x = square.x,
                        .z = square.y,
                        .size = size,
                        .castShadows = renderer.castShadows,
                        .drawDistance = renderer.drawDistance,
                        .farDistance = meshRenderer.farMesh ? meshRenderer.farDistance : 0}};
    Layer& merged = layers[member.layer];
    Patch& patch = merged.patches[member.patch];
    for (size_t slot = 0; slot < meshRenderer.GetMesh()->slots.size(); ++slot) {
        Pieces& shared = patch.byMaterial[&*renderer.GetSharedMaterial(slot)];
        shared.material = renderer.GetSharedMaterial(slot);
        // Two slots in one material make a single piece, because `AppendSlots` takes all the slots
        // of that material at once. A second piece would add the same triangles again.
        if (shared.pieces.empty() || shared.pieces.back().renderer != &renderer)
            shared.pieces.push_back({&renderer});
    }
    merged.joined = true;
    watched.push_back(&renderer);
    merging.push_back(&renderer);
    return true;
}

void StaticBatches::Remake(int layer, Layer& merged, RenderScene& scene) {
    merged.joined = false;
    auto mesh = std::make_shared<Mesh>();
    Reserve(*mesh, merged);
    for (auto& [key, patch] : merged.patches) {
        MergedPart& part = patch.part;
        // A scene entry holds a copy of the part's bounds, so the part is taken out here and added
        // again once the new ones are known.
        if (part.sceneSlot >= 0) scene.Remove(part);
        std::optional<Bounds> bounds;
        part.leastRadius = INFINITY;
        part.leastSize = INFINITY;
        for (auto& [material, shared] : patch.byMaterial) {
            for (Piece& piece : shared.pieces) {
                const auto& member = static_cast<const MeshRenderer&>(*piece.renderer);
                const Mesh& own = *member.GetMesh();
                piece.run = AppendSlots(*mesh, member, own, material, bounds);
                // Without a far mesh the near run serves as both, since views without full detail
                // draw shadows from the far runs at any distance.
                piece.far = member.farMesh ? AppendSlots(*mesh, member, *member.farMesh, material, bounds)
                                           : piece.run;
                part.leastRadius = std::min(part.leastRadius, Length(member.GetBounds().Extents()));
                part.leastSize = std::min(part.leastSize, Length(own.bounds.Extents()));
            }
        }
        ShareOut(patch);
        part.bounds = bounds.value_or(Bounds{});
        part.castShadows = key.castShadows;
        part.drawDistance = key.drawDistance;
        part.farDistance = key.farDistance;
    }
    mesh->slots = {{0, static_cast<uint32_t>(mesh->indices.size())}};
    mesh->RecalculateBounds();
    // A second pass, once the mesh is complete: the patches of a layer all share it and draw their
    // own runs of it.
    for (auto& [key, patch] : merged.patches) {
        patch.part.mesh = mesh;
        scene.Add(patch.part, layer);
    }
}

}  // namespace engine
