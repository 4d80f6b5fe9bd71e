/*
 * Lists pictures of small scenes, without a window, and checks what ends up in the draw list:
 * which things share a call, what is culled or casts a shadow, what is coarsened to stay within
 * the triangle limit, and where skinned bones land. A test spawns objects from script text,
 * changes them, and has the fixture list the scene through its camera, then looks at the counts or
 * at the batches, instances and bones. A listed picture also has an effect of its own, as
 * animators that rest unseen go by the last one made.
 */
#include <algorithm>
#include <set>

#include "engine/core/service.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/debug_lines.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/mesh_renderer.h"
#include "support/near.h"
#include "support/world_test.h"

namespace engine {
namespace {

/// A camera at the origin that looks along +Z, and cubes of 12 triangles.
class Drawing : public WorldTest {
protected:
    void SetUp() override {
        AddFile("models/cube", R"(return { require("lib/shapes").box { { 1, 1, 1 } } })");
        // A `shadowDistance` of 0 keeps shadows out of the call and triangle counts; tests about
        // shadows raise it themselves.
        camera = Spawn(R"(object "Camera" { Camera { background = "Color", shadowDistance = 0 } })")
                     .GetComponent<Camera>();
    }

    MeshRenderer& Cube(Vec3 at, const std::string& fields = "") {
        Object& cube = Spawn(R"(object "Cube" { MeshRenderer { mesh = "models/cube", )" + fields + "} }");
        cube.SetPosition(at);
        return *cube.GetComponent<MeshRenderer>();
    }

    // Makes a new picture on each call and gives back the shared `list`, so the batches of an
    // earlier call are overwritten. Triangles and Calls come through here too, which is why tests
    // can read `list` straight after them.
    const DrawList& List() {
        list.Begin(camera->GetView(), Lighting::Current(), Service<RenderScene>().Refresh());
        list.End();
        return list;
    }
    int Triangles() { return List().Stats().triangles; }

    static int TrianglesOf(const Object& thing) {
        return static_cast<int>(thing.GetComponent<MeshRenderer>()->GetMesh()->indices.size() / 3);
    }
    /// Small props beyond a crowd, which give way to it: gives their triangles.
    int Pebbles() {
        AddFile("models/pebble",
                R"(return { require("lib/shapes").sphere { radius = 0.5, segments = 100 } })");
        int triangles = 0;
        for (int i = 0; i < 30; ++i) {
            Object& one = Spawn(R"(object "Pebble" { Model { "models/pebble" } })");
            const int row = i / 3;
            one.SetPosition({i % 9 - 4.0f, 1, 20.0f + static_cast<float>(row)});
            triangles += TrianglesOf(one);
        }
        return triangles;
    }
    /// 80 deer in rows of 8, the nearest row first.
    std::vector<Ref<Object>> Crowd(const std::string& components = "", const std::string& looks = "") {
        std::vector<Ref<Object>> crowd;
        for (int i = 0; i < 80; ++i) {
            crowd.push_back(Spawn(R"(object "Deer" { Model { "models/creature/deer", )" + looks + "}, " +
                                  components + "}"));
            // Rows stand 2 apart, from depth 4 to 22, with x from -4.2 to 4.2, so index 4 is
            // beside the middle of the front row.
            const int row = i / 8;
            crowd.back()->SetPosition({(i % 8 - 3.5f) * 1.2f, -1, 4.0f + static_cast<float>(row) * 2});
        }
        return crowd;
    }
    int Calls() { return List().Stats().drawCalls; }
    /// A mesh of two bones, "Tail" and "Head" a metre above it.
    void AddSnake() {
        AddFile("models/snake", R"(return {
        bones = { { name = "Tail", at = { 0, 0, 0 } }, { name = "Head", parent = "Tail", at = { 0, 1, 0 } } },
        require("lib/shapes").limb { { 0, 0, 0 }, { 0, 1, 0 }, radius = 0.2, bone = "Tail", toBone = "Head" } })");
    }

    Ref<Camera> camera;
    DrawList list;
};

TEST_F(Drawing, CopiesShareACallUntilOneHasItsOwnMaterial) {
    // The hues differ from cube to cube, yet a tint belongs to each copy and does not split the
    // call.
    for (int i = 0; i < 50; ++i) Cube({0, 0, 5 + i}).tint = Color::FromHsv(i / 50.0f, 1, 1);
    MeshRenderer& odd = Cube({1, 0, 5});
    EXPECT_EQ(Calls(), 1);
    EXPECT_EQ(Triangles(), 51 * 12);

    odd.OwnMaterial().SetColor("_Color", {1, 0, 0});
    // A second call gives the copy made by the first, and the default material that the other
    // cubes wear keeps its colour.
    EXPECT_EQ(&odd.OwnMaterial(), &*odd.GetSharedMaterial());
    EXPECT_EQ(Service<DefaultMaterials>().lit->color, Color{});
    EXPECT_EQ(Calls(), 2);
}

TEST_F(Drawing, ASharedMaterialChangesForAllThatWearIt) {
    const MeshRenderer& cube = Cube({0, 0, 5}, R"(materials = { "materials/glass" })");
    // Load hands out the very material that the cube wears, so a change through one handle shows
    // through the other.
    SharedMaterial::Load("materials/glass")->SetFloat("_LineSize", 3);
    EXPECT_EQ(cube.GetSharedMaterial()->GetFloat("_LineSize"), 3);

    Cube({}, R"(materials = { { shader = "velvet" } })");
    ExpectError("unknown shader \"velvet\"");
}

TEST_F(Drawing, CullingKeepsUpWithEveryChange) {
    Object& cart = Spawn(R"(object "Cart" {})");
    MeshRenderer& first = Cube({0, 0, -5});
    MeshRenderer& cube = Cube({0, 0, -5});
    // The cart stands at the origin, so the cube stays 5 behind the eye and from then on moves
    // with the cart: with the cart at 10 it is at 5, in view.
    cube.Owner().SetParent(cart);
    EXPECT_EQ(Triangles(), 0);
    EXPECT_FALSE(cube.IsVisible());

    Destroy(first.Owner());
    Frames();
    cart.SetPosition({0, 0, 10});
    EXPECT_EQ(Triangles(), 12);
    EXPECT_TRUE(cube.IsVisible());

    cart.SetPosition({0, 0, 500});
    EXPECT_EQ(Triangles(), 0) << "too small to see";
    cube.drawDistance = 600;
    EXPECT_EQ(Triangles(), 12);

    camera->cullingMask = LayerMask::Of({0});
    cube.Owner().SetLayer(5);
    EXPECT_EQ(Triangles(), 0);
    // Back on a visible layer first, so that only the disabling can account for the zero.
    cube.Owner().SetLayer(0);
    cube.SetEnabled(false);
    EXPECT_EQ(Triangles(), 0);
}

TEST_F(Drawing, WhatIsOutOfSightCastsAShadowOnlyIntoSight) {
    camera->shadowDistance = 90;
    Cube({0, 8, -2});
    // The cube hangs above and behind the eye. With the sun behind the camera its shadow falls
    // ahead into view, though the cube itself is not drawn; with a bearing of 0 the shadow falls
    // away from the view and the cube is left out altogether.
    Lighting::Current().sunBearing = 180;
    EXPECT_EQ(List().shadowBatches.size(), 1u);
    EXPECT_TRUE(list.opaqueBatches.empty());
    Lighting::Current().sunBearing = 0;
    EXPECT_TRUE(List().shadowBatches.empty());
}

TEST_F(Drawing, TheShadowMapMovesInWholeTexels) {
    const auto texelOfOrigin = [this] {
        // Column 3 is where the world's origin lands, on a scale of -1 to 1 across the map, so
        // half the map's size turns it into texels.
        return Vec2(ShadowProjection(camera->GetView(), Atmosphere{}.ToSun())[3]) * (kShadowMapSize / 2.0f);
    };
    camera->shadowDistance = 90;
    const Vec2 before = texelOfOrigin();
    camera->Owner().SetPose({1.234f, 0.5f, 7.89f}, Euler(10, 33, 0));
    const Vec3 moved(texelOfOrigin() - before, 0);
    // Guards the next check, which a map that had not moved would pass with zeros.
    EXPECT_GT(Length(moved), 10);
    // A shift by part of a texel would make shadow edges shimmer as the camera moves.
    EXPECT_TRUE(Near(moved, glm::round(moved), 0.01f));
}

TEST_F(Drawing, FadedThingsAreDrawnFromFarToNear) {
    for (const float z : {5, 20, 10}) Cube({0, 0, z}, R"(tint = "#FFFFFF80")");
    ASSERT_EQ(List().blendedBatches.size(), 1u);
    std::vector<float> order;
    order.reserve(3);
    // The last entry of row 2 is the copy's z, so this gathers the depths in drawing order.
    for (int i = 0; i < 3; ++i)
        order.push_back(list.instances[list.blendedBatches[0].firstInstance + i].rows[2].w);
    EXPECT_EQ(order, (std::vector<float>{20, 10, 5}));
}

TEST_F(Drawing, AFarMeshStandsIn) {
    MeshRenderer& cube =
        Cube({0, 0, 5}, R"(farDistance = 20, farMesh = { require("lib/shapes").quad { { 1, 1 } } })");
    EXPECT_EQ(Triangles(), 12);
    cube.Owner().SetPosition({0, 0, 25});
    EXPECT_EQ(Triangles(), 2);
}

TEST_F(Drawing, AFarFigureIsCoarsenedWithoutLosingItsThinLimbs) {
    Object& deer = Spawn(R"(object "Deer" { at = { 0, 0, 5 }, Model { "models/creature/deer" } })");
    const int near = Triangles();
    deer.SetPosition({0, 0, 80});
    EXPECT_LT(Triangles(), near / 4);
    const Mesh& full = *deer.GetComponent<MeshRenderer>()->GetMesh();
    // Triangles has just listed the deer at 80, so this is the coarse mesh. It keeps the bone
    // numbers of the full one, which is why `shin` serves for both.
    const Mesh& coarse = *list.opaqueBatches.at(0).mesh;
    const auto shin = std::ranges::find(full.bones, "LeftShin", &Mesh::Bone::name) - full.bones.begin();
    // Starts inside out, so the first vertex sets both corners. With no shin vertex left, the
    // width would be -18 and the check would fail.
    Bounds leg{Vec3(9), Vec3(-9)};
    for (size_t v = 0; v < coarse.vertices.size(); ++v) {
        if (coarse.skin[v].bones[0] == shin) leg = leg.Including(coarse.vertices[v].position);
    }
    EXPECT_GT(leg.Size().x, 0.02f);
}

// The nearest of a crowd stay whole, so small things farther off give way to them.
TEST_F(Drawing, ACrowdKeepsAViewWithinItsTrianglesAndItsForemostWhole) {
    const int pebbles = Pebbles();
    const int whole = TrianglesOf(*Crowd().front());
    ASSERT_GT(pebbles + 6 * whole, 100000) << "the fixture must crowd the view";
    EXPECT_LE(Triangles(), 100000);
    EXPECT_GE(Triangles(), 6 * whole);
}

// Where there are no small things to make room for the foremost figures, the shadows of the farthest things
// do.
TEST_F(Drawing, TheFarthestShadowsGiveWayToACrowdsForemost) {
    camera->shadowDistance = 200;
    AddFile("models/boulder", R"(return { require("lib/shapes").sphere { radius = 3, segments = 64 } })");
    std::vector<Ref<Object>> boulders;
    for (int i = 0; i < 4; ++i) {
        boulders.push_back(Spawn(R"(object "Boulder" { Model { "models/boulder" } })"));
        boulders.back()->SetPosition({i * 8 - 12.0f, 3, 40.0f + static_cast<float>(i) * 10});
    }
    const Asset<Mesh>& boulder = boulders[0]->GetComponent<MeshRenderer>()->GetMesh();
    const auto shadowsOfBoulders = [&] {
        std::vector<float> along;
        for (const DrawList::Batch& batch : list.shadowBatches) {
            // The mesh is compared in the loop's condition, so batches of other meshes add
            // nothing.
            for (uint32_t i = 0; batch.mesh == boulder.Get() && i < batch.instanceCount; ++i)
                along.push_back(list.instances[batch.firstInstance + i].rows[2].w);
        }
        return along;
    };
    List();
    ASSERT_EQ(shadowsOfBoulders().size(), 4u) << "the boulders cast their shadows into the view";
    const std::vector<Ref<Object>> crowd = Crowd();
    const int whole = TrianglesOf(*crowd.front());
    ASSERT_GT(Triangles(), 6 * whole);
    EXPECT_LE(Triangles(), 100000);
    const std::vector<float> kept = shadowsOfBoulders();
    EXPECT_FALSE(kept.empty()) << "only as many shadows go as must";
    EXPECT_LT(kept.size(), 4u);
    // The last boulder stands at 70, so the largest depth kept has to be that of a nearer one, 60
    // at most.
    EXPECT_LT(*std::ranges::max_element(kept), boulders.back()->Position().z) << "the farthest goes first";
}

// Giants loom larger than the deer in front, but the deer in front are what a player sees whole; and the
// rest, nearer than their far mesh is meant for, are coarsened from their own mesh.
TEST_F(Drawing, ACrowdsNearestStayWholeAndTheRestKeepTheirOutlineWithinTheirFarDistance) {
    // A box on the spine, which is the far mesh; all of them stand nearer than 30 m.
    const std::string looks = R"(farDistance = 30, farMesh = { bones = require("models/creature/deer").bones,
        require("lib/shapes").box { { 1, 1, 1 }, bone = "Spine" } })";
    Pebbles();
    const std::vector<Ref<Object>> crowd = Crowd("", looks);
    for (int i = 0; i < 6; ++i) {
        Object& giant =
            Spawn(R"(object "Giant" { scale = 10, Model { "models/creature/deer", )" + looks + "} }");
        giant.SetPosition({i * 3 - 7.5f, -1, 26});
    }
    List();
    // Where the copies of a mesh stand, nearest first, each once whatever its materials.
    const auto placesOf = [&](const Asset<Mesh>& mesh) {
        // Sorted by depth, then by x. A mesh of several materials gives several batches at one
        // place, which the set folds into one.
        std::set<std::pair<float, float>> places;
        for (const DrawList::Batch& batch : list.opaqueBatches) {
            for (uint32_t i = 0; batch.mesh == mesh.Get() && i < batch.instanceCount; ++i) {
                const MatrixRows& rows = list.instances[batch.firstInstance + i].rows;
                places.emplace(rows[2].w, rows[0].w);
            }
        }
        return places;
    };
    const MeshRenderer& deer = *crowd.front()->GetComponent<MeshRenderer>();
    const auto whole = placesOf(deer.GetMesh());
    // The first row is at depth 4 and the second at 6, so 5 takes in the first alone: at least 6
    // of its 8 deer must be whole. Giants at 26 share the mesh but do not count.
    EXPECT_GE(std::ranges::count_if(whole, [](const auto& place) { return place.first < 5; }), 6)
        << "the middle of the first row is drawn whole";
    const auto far = placesOf(deer.farMesh);
    // The first four rows are at 4, 6, 8 and 10, and the set begins with the nearest far mesh, so
    // one entry settles it for all.
    EXPECT_TRUE(far.empty() || far.begin()->first > 4 + 2 * 3) << "no far meshes among the first rows";
    EXPECT_LE(Triangles(), 100000);
}

TEST_F(Drawing, SkinnedBoundsFollowABoneEvenOutOfItsSkeleton) {
    AddSnake();
    const std::string snake = R"(object "Snake" { at = { 0, 0, -30 }, Model { "models/snake" } })";
    const std::array heads{Spawn(snake).FindDescendant("Head"), Spawn(snake).FindDescendant("Head")};
    EXPECT_EQ(Calls(), 0);
    for (const Ref<Object>& head : heads) {
        // The tail stays at -30, behind the eye, so bounds taken from the snake's own object would
        // still cull it. Both snakes then share one call, with two bones each.
        head->SetParent(nullptr);
        head->SetPosition({0, 0, 10});
    }
    EXPECT_EQ(Calls(), 1);
    EXPECT_EQ(list.bones.size(), 4u);

    for (const Ref<Object>& head : heads) Destroy(head);
    Frames();
    EXPECT_EQ(Calls(), 0);

    // This coat is told to take its own children as skeleton, and they include a Tail but no Head.
    Spawn(R"(object "Coat" { Model { "models/snake", skeleton = ref "." }, object "Tail" {} })");
    ExpectError("no bone \"Head\"");
}

TEST_F(Drawing, ABonesRowsAreItsPlacementTimesItsInverseBindToTheBit) {
    AddSnake();
    Object& snake = Spawn(R"(object "Snake" { at = { 0.3, -0.7, 8 }, Model { "models/snake" } })");
    // Uneven scales above a turned head give a skewed matrix, where another order of products or
    // another rounding would show in the exact comparison below.
    snake.SetRotation(Euler(10, 20, 30));
    snake.SetLocalScale({1.1f, 0.9f, 1.3f});
    Object& head = *snake.FindDescendant("Head");
    head.SetLocalRotation(Euler(-40, 5, 70));
    head.SetLocalPosition({0.2f, 1.1f, -0.3f});
    List();
    const Mesh& mesh = *snake.GetComponent<MeshRenderer>()->GetMesh();
    ASSERT_EQ(list.bones.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const Object& bone = *snake.FindDescendant(mesh.bones[i].name);
        EXPECT_TRUE(list.bones[i] == ToRows(AffineProduct(bone.WorldMatrix(), mesh.bones[i].inverseBind)))
            << mesh.bones[i].name;
    }
}

// A bone that no vertex of the mesh hangs on is left out of the frame's bones, but not one that the far mesh
// hangs on.
TEST_F(Drawing, AFarMeshFollowsABoneThatTheMeshLeavesAlone) {
    AddFile("models/stick", R"(return {
        bones = { { name = "Base", at = { 0, 0, 0 } }, { name = "Tip", parent = "Base", at = { 0, 1, 0 } },
                  { name = "Flag", parent = "Tip", at = { 0, 2, 0 } } },
        require("lib/shapes").limb { { 0, 0, 0 }, { 0, 1, 0 }, radius = 0.2, bone = "Base", toBone = "Tip" } })");
    Object& stick = Spawn(R"(object "Stick" { at = { 0, 0, 30 }, Model { "models/stick", farDistance = 10,
        farMesh = { bones = require("models/stick").bones,
                    require("lib/shapes").box { { 0.2, 0.2, 0.2 }, at = { 0, 2, 0 }, bone = "Flag" } } } })");
    const Ref<Object> flag = stick.FindDescendant("Flag");
    // Moved 3 aside, so that a box drawn at the bone's resting place would miss the flag by far
    // more than the 0.5 allowed below.
    flag->SetLocalPosition(flag->LocalPosition() + Vec3(3, 0, 0));
    List();
    const MeshRenderer& renderer = *stick.GetComponent<MeshRenderer>();
    ASSERT_EQ(list.opaqueBatches.size(), 1u);
    ASSERT_EQ(list.opaqueBatches[0].mesh, renderer.farMesh.Get());
    const Instance& copy = list.instances.at(list.opaqueBatches[0].firstInstance);
    const Mesh& far = *renderer.farMesh;
    // Where the shaders put the far mesh's first vertex.
    const MatrixRows& rows = list.bones.at(static_cast<size_t>(copy.firstBone) + far.skin[0].bones[0]);
    const Vec4 local(far.vertices[0].position, 1);
    const Vec3 drawn(glm::dot(rows[0], local), glm::dot(rows[1], local), glm::dot(rows[2], local));
    EXPECT_LT(Distance(drawn, flag->Position()), 0.5f) << "the box is drawn at the moved flag";
}

TEST_F(Drawing, AnAnimatorThatRestsUnseenPosesOnlyWhatTheLastPictureShowed) {
    AddSnake();
    AddFile("wiggle", R"(return { layers = { { states = { { "Wiggle", { loop = true, length = 1,
        tracks = { { "Head", position = { { 0, 0, 1, 0 }, { 1, 1, 1, 0 } } } } } } } } } })");
    Object& snake = Spawn(R"(object "Snake" { at = { 0, 0, 10 }, Model { "models/snake" },
        Animator { "wiggle", restsUnseen = true } })");
    const Object& head = *snake.FindDescendant("Head");
    // Runs three frames and tells whether the head moved. With `listed` a picture is made before
    // each frame; without it the last one made still counts.
    const auto moves = [&](bool listed) {
        const float before = head.LocalPosition().x;
        for (int frame = 0; frame < 3; ++frame) {
            if (listed) List();
            Frames();
        }
        return head.LocalPosition().x != before;
    };
    // Has to come before the first List, which ends the state in which everything counts as seen.
    EXPECT_TRUE(moves(false)) << "with no picture made, everything counts as seen";
    EXPECT_TRUE(moves(true));
    snake.SetPosition({0, 0, -30});
    // Needed after the move: the last picture still showed the snake in front, and the animator
    // goes by that.
    List();
    EXPECT_FALSE(moves(true)) << "behind the camera, and casting no shadow into view";
    snake.SetPosition({0, 0, 10});
    List();
    EXPECT_TRUE(moves(true));
}

// Shown only with the least detail, as one of a crowd, a figure is posed every other frame.
TEST_F(Drawing, AnAnimatorThatRestsUnseenPosesAFaintFigureEveryOtherFrame) {
    AddFile("kick", R"(return { layers = { { states = { { "Kick", { loop = true, length = 1,
        tracks = { { "LeftShin", position = { { 0, 0, 1, 0 }, { 1, 1, 1, 0 } } } } } } } } } })");
    Pebbles();
    const std::vector<Ref<Object>> crowd = Crowd(R"(Animator { "kick", restsUnseen = true })");
    const auto posings = [&](const Ref<Object>& deer) {
        const Object& shin = *deer->FindDescendant("LeftShin");
        // Six frames are an even number, so posing on every other one gives 3 whichever frame it
        // starts with.
        int posed = 0;
        for (int frame = 0; frame < 6; ++frame) {
            const float before = shin.LocalPosition().x;
            List();
            Frames();
            posed += shin.LocalPosition().x != before;
        }
        return posed;
    };
    EXPECT_EQ(posings(crowd[4]), 6) << "the foremost, in the middle of the first row, are shown whole";
    EXPECT_EQ(posings(crowd.back()), 3);
}

TEST_F(Drawing, ATrailCoversOnlyItsLastMoments) {
    Object& comet = Spawn(R"(object "Comet" { TrailRenderer { time = 0.5, width = 0 } })");
    for (int frame = 1; frame <= 60; ++frame) {
        // The comet ends at x = 10, in steps of 1/6. Its last half second is 30 frames, or 5
        // units, so the trail starts near x = 5; the slack of 0.2 covers one step.
        comet.SetPosition({frame / 6.0f, 0, 20});
        Frames();
    }
    const Bounds bounds = comet.GetComponent<TrailRenderer>()->GetBounds();
    EXPECT_TRUE(Near(bounds.min, {5, 0, 20}, 0.2f));
    EXPECT_TRUE(Near(bounds.max, {10, 0, 20}));
    EXPECT_EQ(Calls(), 1);
}

TEST_F(Drawing, DebugLinesShowOnlyWhenSwitchedOnAndForTheirTime) {
    // No DebugLines component is there yet, so this line must not be kept. Its time of 1 would
    // otherwise outlast the test and give 4 triangles instead of 2.
    DebugLines::Draw({0, 0, 5}, {1, 0, 5}, {}, 1);
    Spawn(R"(object "Lines" { DebugLines {} })");
    DebugLines::Draw({0, 0, 5}, {1, 0, 5}, {}, 0.1f);
    Frames();
    EXPECT_EQ(Triangles(), 2);
    Seconds(0.2f);
    EXPECT_EQ(Triangles(), 0);
}

}  // namespace
}  // namespace engine
