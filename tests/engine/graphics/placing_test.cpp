#include "engine/graphics/placing.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Debris placed in the world as a view is listed must look exactly as the same debris drawn as a copy, which
// the shaders place by its matrix: a mirrored, skewed and unevenly scaled placement included.
TEST(Placing, AVertexGoesWhereItsMatrixPutsItToTheBit) {
    Mesh mesh;
    mesh.vertices = {{.position = {0.3f, -1.7f, 2.9f}, .normal = {0.6f, 0.8f, 0}},
                     {.position = {-4.1f, 0.2f, 0.05f}, .normal = {0, -0.28f, 0.96f}},
                     {.position = {1e3f, 7.7f, -0.9f}, .normal = {0, 0, 0}}};
    mesh.indices = {0, 1, 2};
    Mat4 matrix = Compose({5.5f, -2.25f, 31}, Euler(17, -63, 140), {1.3f, -0.7f, 2.1f});
    matrix[1] += matrix[0] * 0.4f;
    Mesh placed;
    AppendPlaced(placed, mesh, {0, 3}, matrix, {1, 1, 1, 1});
    ASSERT_EQ(placed.vertices.size(), 3u);
    const glm::mat3 turn(matrix);
    const Vec3 squaredScale = Vec3(Dot(turn[0], turn[0]), Dot(turn[1], turn[1]), Dot(turn[2], turn[2]));
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        // Mirrored, the corners come in the other order.
        const size_t i = static_cast<size_t>(&vertex - mesh.vertices.data());
        const Mesh::Vertex& out = placed.vertices[placed.indices[i == 0 ? 0 : 3 - i]];
        EXPECT_TRUE(out.position == Vec3(matrix * Vec4(vertex.position, 1))) << i;
        const Vec3 normal = turn * (vertex.normal / squaredScale);
        EXPECT_TRUE(out.normal == (Length(normal) > 0 ? normal / Length(normal) : vertex.normal)) << i;
    }
}

}  // namespace
}  // namespace engine
