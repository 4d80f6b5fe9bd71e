/*
 * Hits small spheres with a MeshDeformer and reads back their vertices, to check the depth of a
 * dent, the split into chunks and the work done on threads. The threaded case batters two balls
 * with the same blows in one world and compares them, so the plain ball serves as the reference.
 */
#include <algorithm>
#include <set>

#include "engine/graphics/mesh_renderer.h"
#include "engine/mesh/mesh.h"
#include "game/city/vehicles/denting/mesh_deformer.h"
#include "support/world_test.h"

namespace game {
namespace {

class Denting : public WorldTest {
protected:
    /// A ball of radius 1 that has been set up.
    MeshDeformer& Ball(const std::string& fields = "") {
        Object& ball = Spawn(
            R"(object "Ball" { MeshRenderer { mesh = require("lib/shapes").sphere { 1, segments = 32, rings = 16 } },
                                   MeshDeformer { overrideMeshFilter = ref ".", )" +
            fields + "} }");
        Seconds(0.2f);
        return *ball.GetComponent<MeshDeformer>();
    }

    // Finds the vertex nearest the vertical axis. The small y term settles the tie between the
    // poles: the upper one scores -0.001 at y = 1, the lower one 0.001.
    static float Top(const MeshDeformer& ball) {
        const auto& vertices = ball.GetComponent<MeshRenderer>()->GetMesh()->vertices;
        return std::ranges::min(
                   vertices, {},
                   [](const Mesh::Vertex& v) { return Length(Flat(v.position)) - v.position.y * 1e-3f; })
            .position.y;
    }
};

TEST_F(Denting, DepthFollowsSpeedUpToTheCapEvenAfterASecondSetup) {
    for (const auto& [speed, depth] : {std::pair{25.5f, 0.5f}, {100.0f, 1.0f}}) {
        MeshDeformer& ball = Ball();
        const size_t chunks = ball.Chunks().size();
        ball.Setup(nullptr);
        EXPECT_EQ(ball.Chunks().size(), chunks);
        ball.DeformMesh(kUp, kDown * speed);
        Frames();
        EXPECT_NEAR(Top(ball), 1 - depth, 1e-3f);

        // A blow asked for right after a reset, before any frame has run, is expected to leave the
        // top at its full height of 1.
        ball.resetDeformation();
        ball.DeformMesh(kUp, kDown * speed);
        Frames();
        EXPECT_NEAR(Top(ball), 1, 1e-3f);
    }
}

TEST_F(Denting, EveryVertexIsInOneChunkEvenWhenManyShareAPoint) {
    // No split can part 300 equal points, so one chunk of exactly 300 may exceed the limit of 20.
    std::vector<Vec3> vertices(300, Vec3(0.3f));
    for (int i = 0; i < 500; ++i) vertices.push_back(glm::sin(Vec3(1, 2.3f, 3.7f) * static_cast<float>(i)));
    std::multiset<int> seen;
    for (const DeformChunk& chunk : ChunkSetUp(vertices, {-kOne, kOne}, {.maxVertsPerChunk = 20})) {
        EXPECT_TRUE(chunk.vertexIndexes.size() <= 20 || chunk.vertexIndexes.size() == 300);
        seen.insert(chunk.vertexIndexes.begin(), chunk.vertexIndexes.end());
    }
    // The multiset's size of 800 would change if an index were repeated or lost; the set's size
    // proves that all 800 are different.
    EXPECT_EQ(seen.size(), vertices.size());
    EXPECT_EQ(std::set(seen.begin(), seen.end()).size(), vertices.size());
}

TEST_F(Denting, WorkersGiveTheSameVerticesAndEndWithTheirDeformer) {
    MeshDeformer& plain = Ball();
    MeshDeformer& threaded = Ball("UsePreCalulatedThreading = true, UseRuntimeThreading = true");
    const auto batter = [&](MeshDeformer& ball) {
        for (int i = 0; i < 60; ++i) {
            // Counting from i + 1 matters: at 0 all three sines are zero, and that vector has no
            // direction to normalize.
            const Vec3 point = Normalized(glm::sin(Vec3(1, 2.3f, 3.7f) * static_cast<float>(i + 1)));
            ball.DeformMesh(point, -point * 30.0f);
            if (i % 16 == 0) Frames();
        }
    };
    const std::vector<Vec3> before = plain.Vertices();
    threaded.Setup(nullptr);  // so that the first dent is asked for while the chunks are being made
    batter(threaded);
    batter(plain);
    EXPECT_NE(plain.Vertices(), before);
    EXPECT_EQ(threaded.Vertices(), plain.Vertices());

    // The last eleven blows, 49 to 59, have no frame after them, so the owner is destroyed right
    // behind fresh requests.
    batter(threaded);
    Destroy(threaded.Owner());
    Frames();
}

}  // namespace
}  // namespace game
