/*
 * Checks that props which arrive with a scene are merged into one call, and that merging changes
 * nothing to the eye. The fixture boils a draw list down to the set of triangles it shows, in
 * world coordinates and final colours, so that a picture drawn from separate copies and one drawn
 * from a batch can be compared directly. Props made while a scene runs serve as the unmerged case,
 * and the same props made through `Arrive` as the merged one. A last test changes a merged prop
 * and checks that it leaves the batch for good.
 */
#include <algorithm>
#include <functional>
#include <set>

#include "engine/content/content.h"
#include "engine/content/scenes.h"
#include "engine/core/service.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_scene.h"
#include "support/world_test.h"

namespace engine {
namespace {

/// A camera at the origin that looks along +Z, which stays for a scene of props of two meshes that can share
/// a batch.
class StaticBatching : public WorldTest {
protected:
    void SetUp() override {
        AddFile("models/cube", R"(return { require("lib/shapes").box { { 1, 1, 1 } } })");
        AddFile("models/cone", R"(return { require("lib/shapes").cone { radius = 0.5, height = 1 } })");
        AddFile("street", "return {}");
        Service<Content>().AddScene("Street", "street");
        camera = Spawn(R"(object "Camera" { Camera { background = "Color", shadowDistance = 0 } })")
                     .GetComponent<Camera>();
        // Starting a scene clears the old one away; the camera has to outlive that, as the tests
        // go on listing through it.
        KeepAcrossScenes(camera->Owner());
    }

    /// A scene that brings what `make` makes.
    static void Arrive(const std::function<void()>& make) { Scenes::Start("Street", make); }

    MeshRenderer& Prop(const std::string& model, Vec3 at) {
        Object& prop = Spawn(R"(object "Prop" { MeshRenderer { mesh = "models/)" + model + "\" } }");
        prop.SetPosition(at);
        return *prop.GetComponent<MeshRenderer>();
    }

    const DrawList& List() {
        list.Begin(camera->GetView(), Lighting::Current(), Service<RenderScene>().Refresh());
        list.End();
        return list;
    }

    /// Every triangle that the view shows, as its corners in the world and the colour of its first, turned
    /// so that the corners run the way that the eye sees them.
    using Triangle = std::array<std::array<int, 3>, 4>;
    std::multiset<Triangle> Shown() {
        // A multiset, so a prop drawn twice, once by itself and once in a batch, does not compare
        // equal to one drawn once.
        std::multiset<Triangle> shown;
        const DrawList& drawn = List();
        for (const DrawList::Batch& batch : drawn.opaqueBatches) {
            // A pieced batch takes its indices from the list's own `pieces` rather than from the
            // mesh, and `firstIndex` counts within whichever is used.
            const std::span<const uint32_t> indices =
                batch.pieced ? std::span(drawn.pieces) : std::span(batch.mesh->indices);
            for (uint32_t copy = batch.firstInstance; copy < batch.firstInstance + batch.instanceCount;
                 ++copy) {
                const Instance& instance = drawn.instances[copy];
                for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
                    shown.insert(Seen(*batch.mesh, instance, batch.mirrored, indices.subspan(i, 3)));
                }
            }
        }
        return shown;
    }

    static Triangle Seen(const Mesh& mesh, const Instance& instance, bool mirrored,
                         std::span<const uint32_t> corners) {
        const auto place = [&](uint32_t v) {
            const Vec4 at(mesh.vertices[v].position, 1);
            const Vec3 world(glm::dot(instance.rows[0], at), glm::dot(instance.rows[1], at),
                             glm::dot(instance.rows[2], at));
            // Whole thousandths, since merged and separate copies may reach the same place by
            // different sums and differ in the last bits.
            const glm::ivec3 rounded(glm::round(world * 1000.0f));
            return std::array{rounded.x, rounded.y, rounded.z};
        };
        std::array<std::array<int, 3>, 3> placed{place(corners[0]), place(corners[1]), place(corners[2])};
        // A mirrored placement turns a triangle inside out; swapping two corners gives back the
        // order that the eye sees.
        if (mirrored) std::swap(placed[1], placed[2]);
        // Rotating keeps the direction in which the corners run, as sorting would not: B, C, A
        // becomes A, B, C, while A, C, B stays a different triangle.
        std::rotate(placed.begin(), std::ranges::min_element(placed), placed.end());
        const Color tint = instance.tint;
        const auto& color = mesh.vertices[corners[0]].color;
        // Vertex colour times tint, so it makes no difference whether a tint sits in the vertices
        // or in the instance.
        const std::array<int, 3> paint{static_cast<int>(std::lround(color[0] * tint.r)),
                                       static_cast<int>(std::lround(color[1] * tint.g)),
                                       static_cast<int>(std::lround(color[2] * tint.b))};
        return {placed[0], placed[1], placed[2], paint};
    }

    Ref<Camera> camera;
    DrawList list;
};

TEST_F(StaticBatching, WhatASceneBringsIsDrawnInOneCallJustAsItStands) {
    const auto props = [this] {
        MeshRenderer& turned = Prop("cube", {2, 0, 9});
        turned.Owner().SetRotation(AngleAxis(30, kUp));
        turned.Owner().SetLocalScale({-1, 2, 0.5f});  // a mirror image
        turned.tint = {0.5f, 0.8f, 1};
        for (int i = 0; i < 6; ++i) Prop(i % 2 ? "cube" : "cone", {i * 3 + 1.0f, 0, 20.0f + i * 9});
        // If the batch drew all of its props regardless of the view, this one would add triangles
        // that `apart` does not have.
        Prop("cube", {0, 0, -10});  // behind the eye
    };
    props();
    const std::multiset<Triangle> apart = Shown();
    // One call each for the cubes, the cones and the mirrored cube, since being mirrored is a
    // property of a whole batch.
    EXPECT_EQ(list.Stats().drawCalls, 3) << "what is made in a running scene stays apart";
    Frames();
    EXPECT_EQ(List().Stats().drawCalls, 3);

    Arrive(props);
    EXPECT_EQ(Shown(), apart);
    EXPECT_EQ(list.Stats().drawCalls, 1);
    EXPECT_TRUE(list.opaqueBatches[0].pieced);
}

TEST_F(StaticBatching, SmallPiecesEachOfItsOwnMeshShareACallJustAsTheyLie) {
    std::multiset<Triangle> expected;
    for (int i = 0; i < 5; ++i) {
        const std::string name = "chip" + std::to_string(i);
        AddFile("models/" + name, "return { require('lib/shapes').box { { " + std::to_string(0.3 + i * 0.1) +
                                      ", 0.5, 0.5 } } }");
        MeshRenderer& chip = Prop(name, {i - 2.0f, 0, 6});
        chip.Owner().SetRotation(AngleAxis(i * 40.0f, kRight));
        chip.Owner().SetLocalScale({i == 3 ? -1.0f : 1.0f, 1, 1});
        chip.tint = Color::FromHsv(i / 5.0f, 0.5f, 1);
        const Mesh& mesh = *chip.GetMesh();
        const Mat4& matrix = chip.Owner().WorldMatrix();
        // Worked out from each chip's own mesh and matrix rather than from a draw list, so the
        // comparison does not rest on the drawing under test. A negative determinant marks the
        // mirrored chip, number 3.
        for (size_t corner = 0; corner < mesh.indices.size(); corner += 3) {
            expected.insert(Seen(mesh, {ToRows(matrix), chip.tint}, glm::determinant(glm::mat3(matrix)) < 0,
                                 std::span(mesh.indices).subspan(corner, 3)));
        }
    }
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(list.Stats().drawCalls, 1);
}

TEST_F(StaticBatching, APropThatMovesOrChangesIsDrawnByItselfAndTheBatchNoLongerDrawsIt) {
    const std::vector<std::pair<std::string, std::function<void(MeshRenderer&)>>> changes{
        {"moved",
         [](MeshRenderer& prop) {
             prop.Owner().SetPosition({1, 0, 12});
         }},
        {"tinted",
         [](MeshRenderer& prop) {
             prop.tint = {1, 0, 0};
         }},
        {"given its own material",
         [](MeshRenderer& prop) {
             prop.OwnMaterial().SetColor("_Color", {0, 1, 0});
         }},
        {"broken", [](MeshRenderer& prop) { prop.Owner().SetActive(false); }},
    };
    for (const auto& [change, make] : changes) {
        // The fixture has already been set up once, and each change needs a world without the
        // props and the batch of the one before.
        Restart();
        SetUp();
        MeshRenderer* prop = nullptr;
        Arrive([&] {
            prop = &Prop("cube", {0, 0, 10});
            Prop("cone", {3, 0, 10});
        });
        EXPECT_EQ(List().Stats().drawCalls, 1) << change;
        EXPECT_TRUE(prop->IsMerged()) << change;

        make(*prop);
        // A tint that code sets is noticed within a few frames.
        for (int frame = 0; frame < 8; ++frame) List();
        const std::multiset<Triangle> shown = Shown();
        // An object switched off leaves just the cone's batch, so one call instead of two.
        const int cubes = prop->Owner().IsActive() ? 1 : 0;
        EXPECT_FALSE(prop->IsMerged()) << change;
        EXPECT_EQ(list.Stats().drawCalls, 1 + cubes) << change;
        ASSERT_EQ(list.opaqueBatches.size(), 1u + cubes) << change;
        const auto& batch = *std::ranges::find(list.opaqueBatches, true, &DrawList::Batch::pieced);
        // This cone stands behind the eye at -50, so it adds nothing to later pictures and serves
        // to tell how many indices a cone has.
        const auto cone = static_cast<uint32_t>(Prop("cone", {0, 0, -50}).GetMesh()->indices.size());
        EXPECT_EQ(batch.indexCount, cone) << change << ": the batch still draws it";
        if (cubes == 1) {
            EXPECT_EQ(std::ranges::count(list.opaqueBatches, prop->GetMesh().Get(), &DrawList::Batch::mesh),
                      1)
                << change;
        }
        // It stays by itself: a thing that moves would otherwise remake its region over and over.
        Frames(60);
        EXPECT_EQ(Shown(), shown) << change;
        EXPECT_EQ(list.Stats().drawCalls, 1 + cubes) << change;
    }
}

}  // namespace
}  // namespace engine
