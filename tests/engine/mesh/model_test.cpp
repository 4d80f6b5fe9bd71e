/*
 * Loads models written as Lua tables and checks the geometry that comes out, from volume and
 * facing to skin weights, blend shapes and index slots. Each test hands the inside of a table to
 * Build, which stores it as a script asset, loads it as a Mesh and returns it by value, and then
 * examines the arrays of that mesh. The tests share nothing but this helper and its counter.
 */
#include <algorithm>

#include "engine/content/asset_codec.h"
#include "engine/mesh/mesh.h"
#include "support/world_test.h"

namespace engine {
namespace {

class Models : public WorldTest {
protected:
    Mesh Build(const std::string& body) {
        // The counter gives each body its own path, so a test that builds in a loop does not load
        // one body under the name of another.
        const std::string path = "models/test" + std::to_string(++built);
        AddFile(path, "local S = require 'lib/shapes' return {" + body + "}");
        return *LoadAsset<Mesh>(path);
    }

    int built = 0;
};

TEST_F(Models, SolidsAreClosedAndFaceOutwards) {
    // The volumes follow from plain formulas: a box of 2 with bevel 1 is a ball, 4/3 * pi = 4.19,
    // and the limb with radius {1, 2} is an elliptic cylinder, pi * 1 * 2 * 2 = 12.57. The two
    // extruded outlines run in opposite directions, and both must face outwards.
    const std::pair<const char*, float> cases[] = {
        {"S.box { {1, 2, 3} }", 6},
        {"S.box { 2, bevel = 1, segments = 12 }", 4.19f},
        {"S.box { {3, 1, 3}, taper = 0 }", 3},
        {"S.box { 1, at = {2, 0, 0}, rotation = {10, 20, 30}, mirror = true }", 2},
        {"S.ellipsoid { {1, 2, 3}, segments = 48 }", 25.1f},
        {"S.cone { 1, 3, axis = 'x', segments = 48 }", 3.14f},
        {"S.torus { 2, 0.5, segments = 48, sides = 32 }", 9.87f},
        {"S.lathe { {1, 1}, {1, 0}, segments = 48 }", 3.14f},
        {"S.limb { {0, 0, 0}, {0, -2, 0}, radius = {1, 2}, caps = 'flat', segments = 48 }", 12.57f},
        {"S.tube { {0, 0, 0}, {5, 0, 0}, {9, 0, 0}, radius = 1, steps = 3, segments = 48 }", 31.8f},
        {"S.extrude { {0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}, depth = 2 }", 14},
        {"S.extrude { {0, 0}, {0, 2}, {2, 2}, {2, 0}, depth = 2, axis = 'y', bevel = 0.1 }", 7.92f},
    };
    for (const auto& [shape, expected] : cases) {
        // The sum below is independent of the origin only for a closed surface, so moving the
        // model away lets a hole change the result.
        const Mesh mesh = Build(std::string("at = {5, 6, 7}, ") + shape);
        float volume = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
            const Vec3 normal = Cross(corner(1) - corner(0), corner(2) - corner(0));
            // This is the signed volume of the tetrahedron between the triangle and the origin.
            // Triangles that face the origin subtract, so the total is what the surface encloses.
            volume += Dot(normal, corner(0)) / 6;
            ASSERT_GE(Dot(normal, mesh.vertices[mesh.indices[i]].normal), -1e-5f) << shape;
        }
        EXPECT_NEAR(volume, expected, expected * 0.02f) << shape;
    }
}

TEST_F(Models, FlatShapesFaceAsTold) {
    const std::pair<const char*, Vec3> cases[] = {
        {"S.quad { 1 }", kForward},
        {"S.disc { 1, facing = 'left' }", -kRight},
        {"S.polygon { {0, 0}, {1, 0}, {0, 1}, facing = 'up' }", kUp},
        {"S.grid { from = {0, 0}, to = {4, 4}, cells = 2 }", kUp},
    };
    for (const auto& [shape, normal] : cases) EXPECT_EQ(Build(shape).vertices.at(0).normal, normal) << shape;
}

// Bodies resting on a wide slab are tested against each triangle whose bounds they are in.
TEST_F(Models, AWideConvexFaceIsCutSoThatASmallThingOnItLiesOverFewTriangles) {
    const Mesh mesh = Build("S.disc { 20, segments = 32, facing = 'up' }");
    std::vector<Bounds> triangles;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
        triangles.push_back(Bounds{corner(0), corner(0)}.Including(corner(1)).Including(corner(2)));
    }
    int samples = 0, overlaps = 0;
    // The outermost sample, (14, 14), is 19.8 from the centre, so all 15 by 15 of them are centred
    // on the disc of radius 20.
    for (float x = -14; x <= 14; x += 2) {
        for (float z = -14; z <= 14; z += 2, ++samples) {
            overlaps += static_cast<int>(std::ranges::count_if(triangles, [&](const Bounds& triangle) {
                return triangle.min.x < x + 0.3f && x - 0.3f < triangle.max.x && triangle.min.z < z + 0.3f &&
                       z - 0.3f < triangle.max.z;
            }));
        }
    }
    EXPECT_LE(static_cast<float>(overlaps) / static_cast<float>(samples), 3.0f);
}

TEST_F(Models, AMirroredLimbFollowsTheOtherSidesBonesAndBlendsAlongItsLength) {
    const Mesh mesh = Build(R"(
        bones = S.mirror_bones { { name = "Hips" }, { name = "LeftLeg", parent = "Hips", at = {-1, 0, 0} } },
        S.limb { {-1, 2, 0}, {-1, 0, 0}, radius = 0.1, caps = "none", steps = 2, toBone = "LeftLeg", mirror = true })");
    ASSERT_EQ(mesh.skin.size(), mesh.vertices.size());
    for (size_t i = 0; i < mesh.skin.size(); ++i) {
        const Vec3 at = mesh.vertices[i].position;
        int onLeg = 0;
        for (int k = 0; k < 4; ++k) {
            if (mesh.bones[mesh.skin[i].bones[k]].name == (at.x < 0 ? "LeftLeg" : "RightLeg"))
                onLeg += mesh.skin[i].weights[k];
        }
        // A full weight is 255 and fades to 0 at the top: halfway, at y = 1, it is 127.5, so both
        // 127 and 128 pass.
        EXPECT_NEAR(onLeg, 255 * (1 - at.y / 2), 1);
    }
}

TEST_F(Models, ABlendShapeMovesOnlyItsPartAndSlotsCoverTheIndices) {
    const Mesh mesh = Build(R"(S.box { 2, part = "lid", slot = 1 }, S.quad { 1 },
        blendShapes = { { name = "Shut", part = "lid", scale = {1, 0, 1} }, { name = "Shut", part = "lid", move = {0, 3, 0} } })");
    // Two entries of the same name make one shape.
    ASSERT_EQ(mesh.blendShapes.size(), 1u);
    EXPECT_EQ(mesh.blendShapes[0].offsets.size(), 24u);
    for (const auto& offset : mesh.blendShapes[0].offsets)
        EXPECT_NEAR(mesh.vertices[offset.vertex].position.y + offset.position.y, 3, 1e-4f);
    ASSERT_EQ(mesh.slots.size(), 2u);
    // The quad names no slot and goes to slot 0, so its 6 indices come before the box's 36
    // although the box is written first.
    EXPECT_EQ(mesh.slots[1].firstIndex, 6u);
    EXPECT_EQ(mesh.slots[1].indexCount, 36u);
}

TEST_F(Models, UnknownNamesAreErrors) {
    for (const char* body : {"S.box { 1, wrong = 1 }", "S.sphere { 1, wrong = 1 }",
                             "S.box { 1, bone = 'wrong' }", "bones = { { name = 'A', parent = 'wrong' } }",
                             "blendShapes = { { name = 'A', part = 'wrong' } }"}) {
        Build(body);
        ExpectError("\"wrong\"");
    }
}

}  // namespace
}  // namespace engine
