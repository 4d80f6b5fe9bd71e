#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "kits/fracture/chunk.h"
#include "kits/fracture/fracturer.h"
#include "kits/fracture/fragment.h"
#include "support/world_test.h"

using namespace engine;
using namespace engine::fracture;

namespace {

class Fracture : public WorldTest {
protected:
    Object& Shape(const std::string& shapes) {
        return Spawn("object 'Shape' { MeshRenderer { mesh = (function(S) return { " + shapes +
                     " } end)(require 'lib/shapes') } }");
    }
    /// A fracturer of at most 30 pieces, over wide ground.
    Fracturer& OnGround() {
        Spawn("object 'Ground' { BoxCollider { size = { 200, 2, 200 }, center = { 0, -1, 0 } } }");
        return *Spawn("object 'Fracturer' { Fracturer { maxFragments = 30 } }").GetComponent<Fracturer>();
    }
    Chunk ChunkFrom(const std::string& shapes) {
        return ChunkOf(*Shape(shapes).GetComponent<MeshRenderer>()->GetMesh());
    }
};

/// Measured from a point far off, so that a hole or a face the wrong way round shows.
float Volume(const Chunk& chunk) {
    const Vec3 apex{7, -9, 11};
    float volume = 0;
    for (const Facet& facet : chunk) {
        const auto corner = [&](size_t i) { return facet.corners[i].position - apex; };
        for (size_t i = 2; i < facet.corners.size(); ++i)
            volume += Dot(corner(0), Cross(corner(i - 1), corner(i))) / 6;
    }
    return volume;
}

TEST_F(Fracture, PiecesOfSolidsAreClosedAndAddUpToTheWhole) {
    for (const char* shapes : {"S.box { { 2, 3, 4 } }", "S.sphere { 2 }",
                               "S.box { { 2, 2, 2 } }, S.cone { 1, 3, at = { 0.5, 1, 0 } }"}) {
        std::vector<Chunk> pieces{ChunkFrom(shapes)};
        const float whole = Volume(pieces[0]);
        RandomStream dice(5);
        for (int round = 0; round < 5; ++round) {
            for (Chunk& piece : std::exchange(pieces, {})) {
                const Plane plane{BoundsOf(piece).Center(), round == 0 ? kUp : dice.OnUnitSphere()};
                auto [front, back] = Cut(std::move(piece), plane);
                if (!front.empty()) pieces.push_back(std::move(front));
                if (!back.empty()) pieces.push_back(std::move(back));
            }
        }
        EXPECT_GT(pieces.size(), 24u) << shapes;
        float sum = 0;
        for (const Chunk& piece : pieces) {
            EXPECT_GT(Volume(piece), -0.002f) << shapes;
            sum += Volume(piece);
        }
        EXPECT_NEAR(sum, whole, whole * 0.005f) << shapes;
    }
}

TEST_F(Fracture, CapsNeitherSheetsNorTheHoleOfARing) {
    const auto caps = [&](const char* shapes) {
        return std::ranges::count(Cut(ChunkFrom(shapes), {{0.1f, 0, 0}, kRight}).first, true, &Facet::isCap);
    };
    EXPECT_EQ(caps("S.quad { { 2, 2 } }"), 0);
    EXPECT_EQ(caps("S.torus { 3, 0.3 }"), 2);
}

TEST_F(Fracture, PiecesLandOnTheGroundStayUnderTheLimitAndAreClearedAway) {
    Fracturer& fracturer = OnGround();
    Object& hut = Shape("S.box { { 3, 3, 3 }, base = { 0, 0, 0 } }");
    for (int i = 0; i < 5; ++i) {
        fracturer.Explode(hut);
        EXPECT_GT(fracturer.FragmentCount(), 8);
        EXPECT_LE(fracturer.FragmentCount(), 30);
    }

    Seconds(2.7f);
    for (const Object* piece : fracturer.Owner().Children().back()->Children()) {
        EXPECT_GT(piece->Position().y, -0.2f);
        EXPECT_LT(piece->Position().y, 1.5f);
    }
    // A hut is too small to leave rubble.
    Seconds(7);
    EXPECT_TRUE(fracturer.Owner().Children().empty());
}

// Debris that has come down must not be kept awake by its own extra weight.
TEST_F(Fracture, PiecesThatHaveComeToRestFallAsleep) {
    Fracturer& fracturer = OnGround();
    fracturer.Explode(Shape("S.box { { 3, 3, 3 }, base = { 0, 0, 0 } }"));
    Seconds(6);
    const auto pieces = fracturer.Owner().Children().back()->Children();
    ASSERT_FALSE(pieces.empty());
    for (const Object* piece : pieces) {
        const Ref<Rigidbody> body = piece->GetComponent<Rigidbody>();
        if (body && body->Enabled()) {
            EXPECT_TRUE(body->IsSleeping()) << piece->Position().y;
        }
    }
}

// The cut, and the corners of the pieces' colliders, are worked out on a worker.
TEST_F(Fracture, EachPieceCollidesAsItIsShapedWhetherCutAheadOrAsItBreaks) {
    Fracturer& fracturer = *Spawn("object 'Fracturer' { Fracturer {} }").GetComponent<Fracturer>();
    Spawn("object 'Eye' { tag = 'MainCamera', at = { 0, 2, -20 }, Camera {} }");
    for (const bool cutAhead : {true, false}) {
        // Only a mesh of many corners is worth cutting ahead.
        Object& block = Shape(cutAhead ? "S.sphere { 3, segments = 40 }" : "S.box { { 5, 3, 2 } }");
        block.SetLocalScale({1, 2, 1});
        if (cutAhead) {
            fracturer.Prepare(block);
            // Long enough for the fracturer to look, too short for the worker to be done.
            Frames(1);
        }
        fracturer.Explode(block);
        const auto& pieces = fracturer.Owner().Children().back()->Children();
        EXPECT_GT(pieces.size(), 8u);
        for (const Object* piece : pieces) {
            const auto collider = piece->GetComponent<MeshCollider>();
            const Bounds shaped = collider->GetMesh()->bounds.Transformed(piece->WorldMatrix());
            const Bounds colliding = collider->WorldBounds();
            // The collider's hull keeps most of the corners, and a margin.
            const float near = Length(shaped.Size()) * 0.1f;
            EXPECT_LT(Distance(colliding.Center(), shaped.Center()), near) << cutAhead;
            EXPECT_LT(Distance(colliding.Size(), shaped.Size()), near) << cutAhead;
        }
    }
}

TEST_F(Fracture, PiecesThatWouldFillTheNearPlaneGiveWay) {
    Fracturer& fracturer = *Spawn("object 'Fracturer' { Fracturer {} }").GetComponent<Fracturer>();
    Object& eye = Spawn("object 'Eye' { tag = 'MainCamera', Camera { nearClip = 0.5 } }");
    struct Case {
        float besideTheReach;  // metres between the eye and what the piece reaches
        bool givesWay;
    };
    for (const auto& [beside, givesWay] : {Case{0.3f, true}, Case{1.2f, false}}) {
        fracturer.Explode(Shape("S.box { { 3, 3, 3 }, base = { 0, 0, 0 } }"));
        Fragment& piece = *fracturer.Owner().Children().back()->Children().front()->GetComponent<Fragment>();
        // Looking past it, so that only the corners of the near plane come near.
        eye.SetPose(piece.Owner().Position() - kRight * (piece.Reach() + beside), kNoRotation);
        Frames(1);
        EXPECT_EQ(!piece.IsSolid(), givesWay) << beside;
    }
}

// A wreck is gone before a coarser copy would pay for itself, and coarsening one as a crowded view first
// meets it would cost that frame more than the break.
TEST_F(Fracture, AWreckIsDrawnWithItsOwnMeshHoweverPlainTheView) {
    Fracturer& fracturer = *Spawn("object 'Fracturer' { Fracturer {} }").GetComponent<Fracturer>();
    const Camera& eye = *Spawn("object 'Eye' { Camera {} }").GetComponent<Camera>();
    fracturer.Explode(Shape("S.sphere { 3, segments = 40 }"));
    const MeshRenderer& wreck = *fracturer.Owner().Children().back()->GetComponent<MeshRenderer>();
    const int whole = static_cast<int>(wreck.GetMesh()->indices.size() / 3);
    for (const Detail detail : {Detail::Full, Detail::Plain, Detail::Least}) {
        for (const float distance : {10.0f, 100.0f}) {
            const Sighting sighting{.inView = true, .distance = distance, .radius = 3, .detail = detail};
            EXPECT_EQ(wreck.Triangles(eye.GetView(), sighting), whole)
                << static_cast<int>(detail) << " at " << distance;
        }
    }
}

}  // namespace
