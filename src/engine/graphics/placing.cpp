#include "engine/graphics/placing.h"

#include <algorithm>
#include <vector>

#include "engine/graphics/image.h"

namespace engine {
namespace {

/// The normal that shaders/surface.vert works out for a placed vertex, `squaredScale` being that of `turn`'s
/// columns.
Vec3 PlacedNormal(const glm::mat3& turn, Vec3 squaredScale, Vec3 normal) {
    const Vec3 placed = turn * (normal / squaredScale);
    const float length = Length(placed);
    return length > 0 ? placed / length : normal;
}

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
    const glm::mat3 turn(matrix);
    const bool mirrored = glm::determinant(turn) < 0;
    const Vec3 squaredScale =
        glm::max(Vec3(Dot(turn[0], turn[0]), Dot(turn[1], turn[1]), Dot(turn[2], turn[2])), Vec3(1e-10f));
    const bool white = tint.r == 1 && tint.g == 1 && tint.b == 1;
    // Where each vertex went in `into`; kept from call to call, as debris is placed piece by piece.
    static thread_local std::vector<uint32_t> placed;
    placed.assign(mesh.vertices.size(), UINT32_MAX);
    const auto place = [&](uint32_t v) {
        if (placed[v] != UINT32_MAX) return placed[v];
        Mesh::Vertex vertex = mesh.vertices[v];
        vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
        vertex.normal = PlacedNormal(turn, squaredScale, vertex.normal);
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
