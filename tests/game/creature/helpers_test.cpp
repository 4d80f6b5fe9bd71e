/*
 * Checks two helpers that work on a body over time: one that removes it after a while and one that
 * fades it near the camera. Both scenes include an UpdateManager beside the body.
 */
#include "engine/graphics/mesh_renderer.h"
#include "game/creature/helpers/ragdoll_destroyer.h"
#include "support/world_test.h"

namespace game {
namespace {

using HelpersTest = WorldTest;

TEST_F(HelpersTest, ABodyCarriedAwhileIsClearedAwayAsLateAsItWasHeld) {
    Object& body = Spawn(
        R"(object "Yard" { UpdateManager {}, object "Body" { RagdollDestroyer { DestroyTime = 5 } } })");
    Ref<RagdollDestroyer> destroyer = body.GetComponentInChildren<RagdollDestroyer>();
    Seconds(2);
    destroyer->IsActive = false;  // picked up
    // The countdown stops while the body is held, and goes on from where it was. Two of the five
    // seconds are used up, so three remain: it is still there after 2.8 and gone by 3.2.
    Seconds(10);
    destroyer->IsActive = true;  // put down
    Seconds(2.8f);
    ASSERT_TRUE(destroyer);
    Seconds(0.4f);
    EXPECT_FALSE(destroyer);
}

TEST_F(HelpersTest, ABodyFadesAsTheCameraIsPushedIntoIt) {
    Object& yard = Spawn(R"(object "Yard" { UpdateManager {},
        object "Camera" { tag = "MainCamera", Camera {} },
        object "Body" { MeshRenderer {}, TransparentShaderController { smeshRenderer = ref ".", tStartDistance = 1 } } })");
    Object& body = *yard.Find("Body");
    const Ref<MeshRenderer> renderer = body.GetComponent<MeshRenderer>();
    // Alpha is the distance divided by tStartDistance, here 1, and never exceeds 1: at 0.25 it is
    // 0.25 and at 3 it is still 1. The colour itself must not change.
    for (const auto& [distance, alpha] :
         {std::pair{0.5f, 0.5f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {3.0f, 1.0f}}) {
        body.SetPosition({0, 0, distance});
        Frames(2);
        EXPECT_NEAR(renderer->OwnMaterial().color.a, alpha, 1e-4) << distance;
        EXPECT_EQ(renderer->OwnMaterial().color.r, 1);
    }
}

}  // namespace
}  // namespace game
