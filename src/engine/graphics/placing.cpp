#include "engine/graphics/placing.h"

#include <algorithm>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/graphics/lanes.h"

namespace engine {
namespace {

/// Places vertices four lanes at a time, each to the bit as `Mat4 * Vec4` and `glm::mat3 * Vec3` would.
struct Placer {
    explicit Placer(const Mat4& matrix)
        : columns{LanesOf(matrix[0]), LanesOf(matrix[1]), LanesOf(matrix[2]), LanesOf(matrix[3])} {
        const auto dot = [](Lanes a) { return a[0] * a[0] + a[1] * a[1] + a[2] * a[2]; };
        squaredScale = Lanes{std::max(dot(columns[0]), 1e-10f), std::max(dot(columns[1]), 1e-10f),
                             std::max(dot(columns[2]), 1e-10f), 1};
    }

    Vec3 Position(Vec3 local) const {
        const Lanes placed =
            (columns[0] * local.x + columns[1] * local.y) + (columns[2] * local.z + columns[3]);
        return {placed[0], placed[1], placed[2]};
    }

    /// What shaders/surface.vert works out for a placed vertex.
    Vec3 Normal(Vec3 normal) const {
        const Lanes unscaled = Lanes{normal.x, normal.y, normal.z, 0} / squaredScale;
        const Lanes placed = columns[0] * unscaled[0] + columns[1] * unscaled[1] + columns[2] * unscaled[2];
        const float length = std::sqrt(placed[0] * placed[0] + placed[1] * placed[1] + placed[2] * placed[2]);
        if (!(length > 0)) return normal;
        const Lanes unit = placed / length;
        return {unit[0], unit[1], unit[2]};
    }

    std::array<Lanes, 4> columns;
    Lanes squaredScale;  // of the turn's columns
};

std::array<uint8_t, 4> Tinted(std::array<uint8_t, 4> color, Color tint) {
    const std::array<float, 3> by{tint.r, tint.g, tint.b};
    for (size_t i = 0; i < by.size(); ++i) color[i] = ToByte(color[i] * by[i]);
    return color;
}

}  // namespace

bool CanBakeTint(Color tint) {
    return tint.a == 1 && std::max({tint.r, tint.g, tint.b}) <= 1 && std::min({tint.r, tint.g, tint.b}) >= 0;
}

void AppendPlaced(Mesh& into, const Mesh& mesh, Mesh::Slot run, const Mat4& matrix, Color tint,
                  std::optional<Bounds>* bounds) {
    const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
    const Placer placer(matrix);
    const bool white = tint.r == 1 && tint.g == 1 && tint.b == 1;
    // Where each vertex went in `into`; kept from call to call, as debris is placed piece by piece.
    static thread_local std::vector<uint32_t> placed;
    placed.assign(mesh.vertices.size(), UINT32_MAX);
    const auto place = [&](uint32_t v) {
        if (placed[v] != UINT32_MAX) return placed[v];
        Mesh::Vertex vertex = mesh.vertices[v];
        vertex.position = placer.Position(vertex.position);
        vertex.normal = placer.Normal(vertex.normal);
        if (!white) vertex.color = Tinted(vertex.color, tint);
        if (bounds)
            *bounds =
                *bounds ? (*bounds)->Including(vertex.position) : Bounds{vertex.position, vertex.position};
        into.vertices.push_back(vertex);
        return placed[v] = static_cast<uint32_t>(into.vertices.size() - 1);
    };
    // A mirror turns the faces inside out, which the order of their corners puts right.
    const std::array<uint32_t, 3> order =
        mirrored ? std::array<uint32_t, 3>{0, 2, 1} : std::array<uint32_t, 3>{0, 1, 2};
    for (uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3) {
        for (const uint32_t corner : order) into.indices.push_back(place(mesh.indices[i + corner]));
    }
}

}  // namespace engine
