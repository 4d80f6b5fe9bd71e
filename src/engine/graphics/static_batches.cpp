#include "engine/graphics/static_batches.h"

#include <algorithm>
#include <cmath>

#include "engine/content/scenes.h"
#include "engine/core/service.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_scene.h"

namespace engine {
namespace {

// Metres across a region, which shares one mesh for each material. Joining remakes the region's mesh.
constexpr float kRegion = 256;
// Things of about one size share a cell, which grows with them: from 16 metres for what is a metre or less
// across, up to 64.
constexpr int kLeastSize = -1;
constexpr int kGreatestSize = 4;
constexpr float kCellPerRadius = 2;
constexpr float kLeastCell = 8;

int SizeOf(float radius) {
    return std::clamp(static_cast<int>(std::floor(std::log2(std::max(radius, 0.01f)))), kLeastSize,
                      kGreatestSize);
}

float CellOf(int size) {
    return std::max(kCellPerRadius * std::exp2(static_cast<float>(size)), kLeastCell);
}

glm::ivec2 Square(Vec3 point, float side) {
    return {static_cast<int>(std::floor(point.x / side)), static_cast<int>(std::floor(point.z / side))};
}

/// The normal that shaders/surface.vert works out for a placed vertex.
Vec3 PlacedNormal(const Mat4& matrix, Vec3 normal) {
    const glm::mat3 turn(matrix);
    const Vec3 squaredScale(Dot(turn[0], turn[0]), Dot(turn[1], turn[1]), Dot(turn[2], turn[2]));
    const Vec3 placed = turn * (normal / glm::max(squaredScale, Vec3(1e-10f)));
    const float length = Length(placed);
    return length > 0 ? placed / length : normal;
}

/// A tint of at most white is the same multiplied into the vertices' colours.
std::array<uint8_t, 4> Tinted(std::array<uint8_t, 4> color, Color tint) {
    const std::array<float, 3> by{tint.r, tint.g, tint.b};
    for (size_t i = 0; i < by.size(); ++i) color[i] = static_cast<uint8_t>(std::lround(color[i] * by[i]));
    return color;
}

/// Adds the triangles of one slot, placed in the world, and widens `bounds` to them.
void Append(Mesh& merged, const Mesh& mesh, const Mesh::Slot& slot, const Mat4& matrix, Color tint,
            std::optional<Bounds>& bounds) {
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    std::vector<uint32_t> placed(mesh.vertices.size(), UINT32_MAX);
    const auto place = [&](uint32_t v) {
        if (placed[v] != UINT32_MAX) return placed[v];
        Mesh::Vertex vertex = mesh.vertices[v];
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = PlacedNormal(matrix, vertex.normal);
        vertex.color = Tinted(vertex.color, tint);
        bounds = bounds ? bounds->Including(vertex.position) : Bounds{vertex.position, vertex.position};
        merged.vertices.push_back(vertex);
        return placed[v] = static_cast<uint32_t>(merged.vertices.size() - 1);
    };
    // A mirror turns the faces inside out, which the order of their corners puts right.
    const std::array<uint32_t, 3> order =
        mirrored ? std::array<uint32_t, 3>{0, 2, 1} : std::array<uint32_t, 3>{0, 1, 2};
    for (uint32_t i = slot.firstIndex; i < slot.firstIndex + slot.indexCount; i += 3) {
        for (const uint32_t corner : order) merged.indices.push_back(place(mesh.indices[i + corner]));
    }
}

/// Adds the slots of `mesh` that the renderer paints in `material`, and gives the run of indices they take.
Mesh::Slot AppendSlots(Mesh& merged, const MeshRenderer& renderer, const Mesh& mesh, const Material* material,
                       std::optional<Bounds>& bounds) {
    const auto first = static_cast<uint32_t>(merged.indices.size());
    for (size_t slot = 0; slot < mesh.slots.size(); ++slot) {
        if (&*renderer.GetSharedMaterial(slot) == material)
            Append(merged, mesh, mesh.slots[slot], renderer.Owner().WorldMatrix(), renderer.tint, bounds);
    }
    return {first, static_cast<uint32_t>(merged.indices.size()) - first};
}

/// The runs of indices that the pieces cover, neighbours joined.
template <class Piece>
std::vector<Mesh::Slot> Runs(const std::vector<Piece>& pieces, Mesh::Slot Piece::*of) {
    std::vector<Mesh::Slot> runs;
    for (const Piece& each : pieces) {
        const Mesh::Slot& piece = each.*of;
        if (!runs.empty() && runs.back().firstIndex + runs.back().indexCount == piece.firstIndex) {
            runs.back().indexCount += piece.indexCount;
        } else if (piece.indexCount > 0) {
            runs.push_back(piece);
        }
    }
    return runs;
}

}  // namespace

void MergedPart::Submit(DrawList& list, const Sighting& sighting) const {
    // As a renderer with a far mesh: that casts the shadow, and stands in beyond its distance.
    const bool plain = !list.view.fullDetail;
    if (sighting.inShadowMap) {
        for (const Mesh::Slot& run : plain ? farRuns : runs)
            list.AddPart(mesh, run, nullptr, sighting, leastSize);
    }
    if (!sighting.inView) return;
    const bool far = plain && farDistance > 0 && sighting.distance > farDistance;
    for (const Mesh::Slot& run : far ? farRuns : runs) list.AddPart(mesh, run, material, sighting, leastSize);
}

void StaticBatches::Add(Renderer& renderer) {
    members[&renderer] = {};
    renderer.batched = true;
}

void StaticBatches::Remove(Renderer& renderer) {
    const auto found = members.find(&renderer);
    if (found == members.end()) return;
    for (const auto& [regionKey, cellKey] : found->second.places)
        TakeOut(renderer, regionKey, cellKey, Service<RenderScene>());
    members.erase(found);
    renderer.batched = false;
}

void StaticBatches::TakeOut(const Renderer& renderer, RegionKey regionKey, CellKey cellKey,
                            RenderScene& scene) {
    Region& region = regions.at(regionKey);
    Cell& cell = region.cells.at(cellKey);
    std::erase_if(cell.pieces, [&](const Piece& piece) { return piece.renderer == &renderer; });
    cell.part.runs = Runs(cell.pieces, &Piece::run);
    cell.part.farRuns = Runs(cell.pieces, &Piece::far);
    if (!cell.pieces.empty()) return;
    if (cell.part.sceneSlot >= 0) scene.Remove(cell.part);
    region.cells.erase(cellKey);
    if (region.cells.empty()) regions.erase(regionKey);
}

bool StaticBatches::IsMerged(const Renderer& renderer) const {
    const auto found = members.find(const_cast<Renderer*>(&renderer));
    return found != members.end() && found->second.merged;
}

void StaticBatches::Update(RenderScene& scene) {
    const bool arrived = Scenes::ActiveName() != sceneName;
    sceneName = Scenes::ActiveName();
    std::vector<Renderer*> leaving;
    for (auto& [renderer, member] : members) {
        const Looks looks{renderer->tint, renderer->castShadows, renderer->drawDistance};
        if (member.merged ? looks != member.looks : !arrived || !Merge(*renderer, member))
            leaving.push_back(renderer);
        member.looks = looks;
    }
    for (Renderer* renderer : leaving) IsMerged(*renderer) ? renderer->Unmerge() : Remove(*renderer);
    for (Renderer* renderer : std::exchange(merging, {})) scene.Remove(*renderer);
    for (auto& [key, region] : regions) {
        if (region.joined) Remake(key, region, scene);
    }
}

bool StaticBatches::Merge(Renderer& renderer, Member& member) {
    if (!renderer.CanMerge()) return false;
    const Bounds bounds = renderer.GetBounds();
    const int size = SizeOf(Length(bounds.Extents()));
    const glm::ivec2 region = Square(bounds.Center(), kRegion);
    const glm::ivec2 cell = Square(bounds.Center(), CellOf(size));
    const auto& meshRenderer = static_cast<const MeshRenderer&>(renderer);
    const CellKey cellKey{cell.x, cell.y, size, renderer.drawDistance,
                          meshRenderer.farMesh ? meshRenderer.farDistance : 0};
    const size_t slots = meshRenderer.GetMesh()->slots.size();
    for (size_t slot = 0; slot < slots; ++slot) {
        const RegionKey regionKey{.x = region.x,
                                  .z = region.y,
                                  .layer = renderer.Owner().Layer(),
                                  .material = &*renderer.GetSharedMaterial(slot),
                                  .castShadows = renderer.castShadows};
        if (std::ranges::count(member.places, std::pair(regionKey, cellKey)) > 0) continue;
        Region& joined = regions[regionKey];
        joined.material = renderer.GetSharedMaterial(slot);
        joined.cells[cellKey].pieces.push_back({&renderer});
        joined.joined = true;
        member.places.emplace_back(regionKey, cellKey);
    }
    member.merged = true;
    merging.push_back(&renderer);
    return true;
}

void StaticBatches::Remake(const RegionKey& key, Region& region, RenderScene& scene) {
    region.joined = false;
    auto mesh = std::make_shared<Mesh>();
    for (auto& [cellKey, cell] : region.cells) {
        MergedPart& part = cell.part;
        if (part.sceneSlot >= 0) scene.Remove(part);
        std::optional<Bounds> bounds;
        part.leastRadius = INFINITY;
        part.leastSize = INFINITY;
        for (Piece& piece : cell.pieces) {
            const auto& member = static_cast<const MeshRenderer&>(*piece.renderer);
            const Mesh& own = *member.GetMesh();
            piece.run = AppendSlots(*mesh, member, own, key.material, bounds);
            piece.far = member.farMesh ? AppendSlots(*mesh, member, *member.farMesh, key.material, bounds)
                                       : piece.run;
            part.leastRadius = std::min(part.leastRadius, Length(member.GetBounds().Extents()));
            part.leastSize = std::min(part.leastSize, Length(own.bounds.Extents()));
        }
        part.runs = Runs(cell.pieces, &Piece::run);
        part.farRuns = Runs(cell.pieces, &Piece::far);
        part.bounds = bounds.value_or(Bounds{});
        part.material = key.material;
        part.castShadows = key.castShadows;
        part.drawDistance = cellKey.drawDistance;
        part.farDistance = cellKey.farDistance;
    }
    mesh->slots = {{0, static_cast<uint32_t>(mesh->indices.size())}};
    mesh->RecalculateBounds();
    for (auto& [cellKey, cell] : region.cells) {
        cell.part.mesh = mesh;
        scene.Add(cell.part, key.layer);
    }
}

}  // namespace engine
