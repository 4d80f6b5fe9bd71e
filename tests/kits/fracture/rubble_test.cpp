/*
 * Blows up tall blocks and follows what the Fracturer leaves behind: first loose pieces, later a
 * heap drawn as a single mesh. Both hang under the fracturer's own object, so the tests let
 * simulated time pass and then look through its children.
 */
#include "engine/graphics/mesh_renderer.h"
#include "kits/fracture/fracturer.h"
#include "support/world_test.h"

using namespace engine;

namespace {

class Rubble : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The box reaches from -2 to 0 in height, so the heights measured below are heights above
        // the ground.
        Spawn("object 'Ground' { BoxCollider { size = { 400, 2, 400 }, center = { 0, -1, 0 } } }");
    }
    Fracturer& MakeFracturer(int maxRubble) {
        return *Spawn("object 'Fracturer' { Fracturer { maxRubble = " + std::to_string(maxRubble) + " } }")
                    .GetComponent<Fracturer>();
    }
    Object& Block(float x) {
        Object& block = Spawn(
            "object 'Block' { MeshRenderer { mesh = (function(S) return { S.box { { 10, 14, 10 }, base = { "
            "0, 0, 0 } } "
            "} end)(require 'lib/shapes') } }");
        block.SetPosition({x, 0, 0});
        return block;
    }
    // The pieces of a fresh break are also kept under the fracturer, so the heaps are told apart
    // by name.
    std::vector<Object*> Heaps(Fracturer& fracturer) {
        std::vector<Object*> heaps;
        for (Object* child : fracturer.Owner().Children())
            if (child->Name() == "Rubble") heaps.push_back(child);
        return heaps;
    }
};

TEST_F(Rubble, ABlockLiesInPiecesForSecondsThenLeavesALowHeapOnItsGround) {
    Fracturer& fracturer = MakeFracturer(40);
    Object& block = Block(0);
    fracturer.Explode(block);
    block.SetActive(false);
    const int launched = fracturer.FragmentCount();

    Seconds(5);
    EXPECT_TRUE(Heaps(fracturer).empty());
    // Five seconds on, not one of the pieces has been cleared away.
    EXPECT_EQ(fracturer.Owner().Children().front()->Children().size(), static_cast<size_t>(launched));

    Seconds(10);
    const std::vector<Object*> heaps = Heaps(fracturer);
    ASSERT_EQ(heaps.size(), 1u);
    EXPECT_EQ(fracturer.FragmentCount(), 0);
    // The heap has neither child objects nor bones, so nothing in it moves piece by piece any
    // more.
    EXPECT_TRUE(heaps[0]->Children().empty());
    const MeshRenderer& drawn = *heaps[0]->GetComponent<MeshRenderer>();
    EXPECT_TRUE(drawn.GetMesh()->bones.empty());
    EXPECT_GT(drawn.GetMesh()->indices.size(), 300u);
    const Bounds bounds = drawn.GetBounds();
    // The block was 14 high and reached 5 to either side. Its heap must be low and may spread to
    // no more than twice that width.
    EXPECT_LT(bounds.max.y, 2.5f);
    EXPECT_GT(bounds.min.x, -10.0f);
    EXPECT_LT(bounds.max.x, 10.0f);

    // It stays.
    Seconds(30);
    EXPECT_EQ(Heaps(fracturer).size(), 1u);
}

TEST_F(Rubble, BeyondTheLimitTheOldestHeapSinks) {
    Fracturer& fracturer = MakeFracturer(2);
    std::vector<Object*> heaps;
    // The blocks stand at 0, 40, 80 and 120. With a limit of two, the heaps at 80 and 120 remain,
    // and the bound of 60 below lies between them and the older two.
    for (int i = 0; i < 4; ++i) {
        Object& block = Block(i * 40.0f);
        fracturer.Explode(block);
        block.SetActive(false);
        Seconds(14);
        EXPECT_LE(Heaps(fracturer).size(), 2u);
    }
    Seconds(2);
    ASSERT_EQ(Heaps(fracturer).size(), 2u);
    // The two newest are left.
    for (const Object* heap : Heaps(fracturer))
        EXPECT_GT(heap->GetComponent<MeshRenderer>()->GetBounds().Center().x, 60.0f);
}

}  // namespace
