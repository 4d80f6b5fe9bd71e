#include "kits/fracture/shattered_mesh.h"

#include <algorithm>

#include "engine/core/random.h"
#include "kits/fracture/chunk.h"

namespace engine::fracture {
namespace {

constexpr float kTilt = 0.55f;       // how far a cut leans from square
constexpr float kStray = 0.17f;      // and how far off the middle it goes, as a share of the length
constexpr float kPieceScale = 0.8f;  // cracks open at once, and the heap is not as large as the house
constexpr float kHullScale = 0.7f;   // so that the pieces start clear of the ground and the neighbours
constexpr Vec3 kRubble{246, 231, 205};
constexpr float kRubbleShare = 0.45f;  // of a cut face's colour; the rest is its shell's
constexpr float kCapLift = 0.0004f;    // a share of the original's size

struct Uncut {
    Chunk chunk;
    Bounds bounds;
    float urge = 0;  // to be cut next
};

Plane PlaneAcross(const Bounds& bounds, RandomStream& dice) {
    const Vec3 size = bounds.Size();
    Vec3 longest;
    longest[size.y >= std::max(size.x, size.z) ? 1 : size.x > size.z ? 0 : 2] = 1;
    return {bounds.Center() + longest * size * dice.Range(-kStray, kStray),
            Normalized(longest + dice.OnUnitSphere() * kTilt)};
}

std::vector<Uncut> CutUp(const Mesh& original, int count, RandomStream& dice) {
    std::vector<Uncut> parts;
    parts.reserve(count);
    const auto keep = [&](Chunk chunk) {
        if (chunk.empty()) return;
        const Bounds bounds = BoundsOf(chunk);
        // Finer near the foot, where it is seen from close by, and never all of one size.
        const float height = InverseLerp(original.bounds.min.y, original.bounds.max.y, bounds.Center().y);
        parts.push_back({std::move(chunk), bounds,
                         Length(bounds.Size()) * dice.Range(0.8f, 1.2f) * (1.6f - 0.6f * height)});
    };
    keep(ChunkOf(original));
    for (int cuts = 1; cuts < count && !parts.empty(); ++cuts) {
        const auto next = std::ranges::max_element(parts, {}, &Uncut::urge);
        auto [front, back] = Cut(std::move(next->chunk), PlaneAcross(next->bounds, dice));
        parts.erase(next);
        keep(std::move(front));
        keep(std::move(back));
    }
    return parts;
}

/// Shells overlap, so their caps would flicker in one plane. The later shell's is lifted a little more.
void FinishCaps(Chunk& chunk, float liftStep, Vec2 uv, RandomStream& dice) {
    constexpr int kLevels = 12;
    int level = -1;
    const Facet* previous = nullptr;
    for (Facet& facet : chunk) {
        if (!facet.isCap) continue;
        if (!previous || previous->shell != facet.shell) level = (level + 1) % kLevels;
        previous = &facet;
        const float shade = dice.Range(0.85f, 1.0f);
        for (Mesh::Vertex& corner : facet.corners) {
            corner.position += corner.normal * (liftStep * static_cast<float>(level));
            corner.uv = uv;
            for (int i = 0; i < 3; ++i)
                corner.color[i] =
                    static_cast<uint8_t>(Lerp(corner.color[i], kRubble[i], kRubbleShare) * shade);
        }
    }
}

ShatteredMesh::Piece PieceOf(const Chunk& chunk, Vec3 center) {
    // The corners that reach farthest towards each face, edge and corner of a cube.
    constexpr int kDirections = 27;
    std::array<Vec3, kDirections> directions, farthest;
    std::array<float, kDirections> reaches{};
    float reach = 0;
    for (int i = 0; i < kDirections; ++i) directions[i] = Vec3(i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1);
    for (const Facet& facet : chunk) {
        for (const Mesh::Vertex& corner : facet.corners) {
            const Vec3 arm = corner.position - center;
            reach = std::max(reach, Length(arm));
            for (int i = 0; i < kDirections; ++i) {
                const float reach = Dot(arm, directions[i]);
                if (reach <= reaches[i]) continue;
                reaches[i] = reach;
                farthest[i] = arm;
            }
        }
    }
    auto hull = std::make_shared<Mesh>();
    for (const Vec3& arm : farthest) hull->vertices.push_back({.position = arm * kHullScale});
    hull->RecalculateBounds();
    const auto& paint = chunk.front().corners.front().color;
    return {center,
            {std::move(hull)},
            reach * kPieceScale,
            {paint[0] / 255.0f, paint[1] / 255.0f, paint[2] / 255.0f, 1}};
}

void Append(const Chunk& chunk, Mesh& mesh, std::vector<std::vector<uint32_t>>& slots) {
    const Mesh::Skin skin{.bones = {static_cast<uint8_t>(mesh.bones.size() - 1)}};
    for (const Facet& facet : chunk) {
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        for (Mesh::Vertex corner : facet.corners) {
            corner.nightGlow = 0;  // the lights go out
            mesh.vertices.push_back(corner);
            mesh.skin.push_back(skin);
        }
        for (uint32_t i = 2; i < facet.corners.size(); ++i) {
            slots[facet.slot].insert(slots[facet.slot].end(), {first, first + i - 1, first + i});
        }
    }
}

}  // namespace

ShatteredMesh ShatteredMesh::From(const Mesh& original, int count, Vec4 crossSectionUv) {
    constexpr int kMostBones = 255;
    RandomStream dice(original.indices.size());
    const Vec2 uv = Vec2(crossSectionUv.x + crossSectionUv.z, crossSectionUv.y + crossSectionUv.w) / 2.0f;
    const float liftStep = Length(original.bounds.Size()) * kCapLift;

    ShatteredMesh result;
    auto mesh = std::make_shared<Mesh>();
    std::vector<std::vector<uint32_t>> slots(original.slots.size());
    for (Uncut& part : CutUp(original, std::min(count, kMostBones), dice)) {
        const Vec3 center = part.bounds.Center();
        result.pieces.push_back(PieceOf(part.chunk, center));
        mesh->bones.push_back({"Piece" + std::to_string(mesh->bones.size()),
                               Compose(-center * kPieceScale, kNoRotation, Vec3(kPieceScale))});
        FinishCaps(part.chunk, liftStep, uv, dice);
        Append(part.chunk, *mesh, slots);
    }
    for (const std::vector<uint32_t>& indices : slots) {
        mesh->slots.push_back(
            {static_cast<uint32_t>(mesh->indices.size()), static_cast<uint32_t>(indices.size())});
        mesh->indices.insert(mesh->indices.end(), indices.begin(), indices.end());
    }
    mesh->bounds = original.bounds;
    result.mesh = {std::move(mesh)};
    return result;
}

}  // namespace engine::fracture
