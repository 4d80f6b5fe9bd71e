/*
 * Checks the casts, overlaps and closest points of the physics queries against shapes whose
 * surfaces can be worked out by hand. The scenes come from the shared fixture, and the answers are
 * compared as distances, counts or names. Several tables pair a query that stops just short of a
 * surface with one that just reaches it, so a small drift either way fails a case.
 */
#include "engine/physics/physics_test.h"

namespace engine {
namespace {

using Queries = PhysicsTest;

TEST_F(Queries, FindEveryShapeWhereItWasJustPutAndNotFromInside) {
    for (const char* shape :
         {"BoxCollider {}", "SphereCollider {}", "CapsuleCollider {}", "Rigidbody {}, BoxCollider {}",
          "MeshCollider { { require('lib/shapes').box { 1 } } }",
          "MeshCollider { { require('lib/shapes').box { 1 } }, convex = true }"}) {
        SCOPED_TRACE(shape);
        Object& thing = Thing(shape);
        Frames(3);
        // No frame runs between this move and the queries below, so they have to take up the new
        // pose and scale by themselves.
        thing.SetPose({100, 0, 10}, Euler(0, 90, 0));
        thing.SetLocalScale(Vec3(2));
        const Vec3 from{100, 0, 0};
        // At scale 2 the near surface lies 1 in front of the centre, at z = 9. The ray travels 9,
        // measured in world units although its direction has length 3. The sphere stops 0.5
        // earlier, at 8.5. The capsule's front end starts at z = 1 and its surface at 1.25, which
        // leaves 7.75.
        const std::pair<std::optional<RaycastHit>, float> casts[] = {
            {Physics::Raycast(from, kForward * 3.0f), 9},
            {Physics::SphereCast(from, 0.5f, kForward), 8.5f},
            {Physics::CapsuleCast(from, from + kForward, 0.25f, kForward, 20), 7.75f}};
        for (const auto& [hit, distance] : casts) {
            ASSERT_TRUE(hit) << distance;
            EXPECT_NEAR(hit->distance, distance, 0.05f);
            EXPECT_TRUE(IsNear(hit->point, {100, 0, 9}, 0.08f)) << distance;
            EXPECT_TRUE(IsNear(hit->normal, -kForward, 0.05f)) << distance;
            EXPECT_EQ(hit->object.Get(), &thing);
        }
        // The line ends 0.1 before the surface, and the ray after it starts at the shape's centre,
        // so neither may hit.
        EXPECT_FALSE(Physics::Linecast(from, {100, 0, 8.9f}));
        EXPECT_FALSE(Physics::Raycast(thing.Position(), kForward));
        // The sphere reaches z = 8 + 1.1 = 9.1, past the surface at 9; the box below reaches only
        // 8.9.
        EXPECT_EQ(Physics::OverlapSphere({100, 0, 8}, 1.1f).size(), 1u);
        EXPECT_EQ(Physics::OverlapBox({100, 0, 8}, Vec3(0.9f)).size(), 0u);
        EXPECT_TRUE(IsNear(thing.GetComponent<Collider>()->ClosestPoint(from), {100, 0, 9}, 0.1f));
        // Besides checking that an inactive object is not found, this clears the spot for the next
        // shape, which is put in the same place.
        thing.SetActive(false);
        EXPECT_FALSE(Physics::Raycast(from, kForward));
    }
}

// The colliders below a body hear nothing of the moves that carry the whole body, yet each follows every
// move between itself and the body, even one that comes before anything has been read.
TEST_F(Queries, FindCollidersBelowABodyAfterEveryMoveAboveThem) {
    Object& top = Spawn(R"(object "Top" { object "Body" { Rigidbody { isKinematic = true },
        object "Arm" { object "Hand" { SphereCollider { radius = 0.5 } } } } })");
    Object& body = *top.Find("Body");
    Object& arm = *top.Find("Body/Arm");
    Object& hand = *top.Find("Body/Arm/Hand");
    Frames(2);
    // The moves set local positions and add up from case to case. In the second, the hand keeps
    // its z of 2 from the first, so 3 + 2 gives z = 5. In the third, the body's x of 20 and the
    // arm's z of 3 remain, so the hand ends at z = 3 - 10 = -7.
    const struct {
        std::vector<std::pair<Object*, Vec3>> moves;  // in turn, with nothing read between them
        Vec3 handAt;
    } cases[] = {
        {{{&body, {10, 0, 0}}, {&hand, {0, 0, 2}}}, {10, 0, 2}},
        {{{&body, {20, 0, 0}}, {&arm, {0, 0, 3}}}, {20, 0, 5}},
        {{{&hand, {0, 1, 0}}, {&top, {0, 0, -10}}}, {20, 1, -7}},
        {{{&top, {0, 0, 0}}, {&arm, {0, 0, 0}}, {&body, {0, 0, 0}}}, {0, 1, 0}},
    };
    Vec3 was = hand.Position();
    for (const auto& c : cases) {
        for (const auto& [object, to] : c.moves) object->SetLocalPosition(to);
        const std::vector<Ref<Collider>> found = Physics::OverlapSphere(c.handAt, 0.1f);
        ASSERT_EQ(found.size(), 1u) << c.handAt.x << ", " << c.handAt.y << ", " << c.handAt.z;
        EXPECT_EQ(&found[0]->Owner(), &hand);
        // Every case carries the hand more than 10 away, so a hit here could only come from a
        // collider left at its old place.
        EXPECT_TRUE(Physics::OverlapSphere(was, 0.1f).empty());
        was = c.handAt;
        Frames(1);
    }
}

TEST_F(Queries, CapsulesMeetWhereTheirSurfacesDo) {
    Thing("CapsuleCollider { radius = 0.5, height = 3 }");  // its core runs from y = -1 to 1
    Frames(1);
    // Two capsules meet when their cores are closer than the sum of the radii; equal ends make a
    // sphere. At (1, 0, 0) the cores are 1 apart: 0.5 + 0.45 falls short and 0.5 + 0.55 reaches.
    // From (0.8, 1.5, 0) to the core's end at y = 1 it is about 0.94, between the sums 0.9 and
    // 1.0.
    const struct {
        Vec3 a, b;
        float radius;
        bool meets;
    } cases[] = {
        {{1, 0, 0}, {1, 0, 0}, 0.45f, false},         {{1, 0, 0}, {1, 0, 0}, 0.55f, true},
        {{0, 2, 0}, {0, 2, 0}, 0.45f, false},         {{0, 2, 0}, {0, 2, 0}, 0.55f, true},
        {{-2, 0, 0.9f}, {2, 0, 0.9f}, 0.35f, false},  {{-2, 0, 0.9f}, {2, 0, 0.9f}, 0.45f, true},
        {{0.8f, 1.5f, 0}, {0.8f, 3, 0}, 0.4f, false}, {{0.8f, 1.5f, 0}, {0.8f, 3, 0}, 0.5f, true},
        {{0.3f, -5, 0}, {0.3f, 5, 0}, 0.1f, true},    {{3, 3, 0}, {5, 5, 0}, 1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Physics::OverlapCapsule(c.a, c.b, c.radius).size(), c.meets ? 1u : 0u)
            << c.a.x << ", " << c.a.y << ", " << c.a.z << " radius " << c.radius;
    }
}

// A box's edges and corners are rounded by its margin of 4 cm; a mesh's are sharp.
TEST_F(Queries, BoxesAndMeshesMeetWhereTheirSurfacesDo) {
    Object& box = Thing("at = { 5, 1, -3 }, BoxCollider { size = { 2, 1, 4 } }");
    box.SetRotation(Euler(0, 30, 0));
    Object& mesh = Thing("at = { -5, 1, 3 }, MeshCollider { { require('lib/shapes').box { 1 } } }");
    mesh.SetRotation(Euler(10, 0, 20));
    Frames(1);
    const Quat turned = box.Rotation();
    // A sharp edge would reach 0.5 * 1.414 = 0.707. Rounded by 0.04 it reaches 0.46 * 1.414 + 0.04
    // = 0.69, which is why the cases at 1.68 and 1.70 lie on either side of contact.
    const Quat onEdge = turned * Euler(0, 0, 45);  // an edge towards the face at x = 1
    const Quat meshTurned = mesh.Rotation();
    const auto nearMesh = [&](Quat rotation) {
        // The inner lambda copies what it uses, because it is called from the table after
        // `rotation` has gone out of scope.
        return [=](Vec3 at) { return Physics::OverlapBox(at, Vec3(0.3f), meshTurned * rotation); };
    };
    // Flat faces meet at the sum of the half sizes, as 1 + 0.5 = 1.5 for the first pair. The
    // sphere beside the box's edge shows the rounding: at 1.205 it is 0.245 * 1.414 = 0.346 from
    // the inner edge, beyond 0.3 + 0.04, though a sharp edge would have been within 0.3.
    const struct {
        Object* thing;
        Vec3 at;  // in the thing's own space
        std::function<std::vector<Ref<Collider>>(Vec3)> overlap;
        bool meets;
    } cases[] = {
        {&box, {1.49f, 0, 0}, [&](Vec3 at) { return Physics::OverlapBox(at, Vec3(0.5f), turned); }, true},
        {&box, {1.51f, 0, 0}, [&](Vec3 at) { return Physics::OverlapBox(at, Vec3(0.5f), turned); }, false},
        {&box, {1.68f, 0, 0}, [&](Vec3 at) { return Physics::OverlapBox(at, Vec3(0.5f), onEdge); }, true},
        {&box, {1.70f, 0, 0}, [&](Vec3 at) { return Physics::OverlapBox(at, Vec3(0.5f), onEdge); }, false},
        {&box,
         {0.3f, 0.2f, 0},
         [&](Vec3 at) { return Physics::OverlapBox(at, Vec3(0.1f), Euler(30, 40, 50)); },
         true},
        {&box,
         {1.2f, 0, 0},
         [&](Vec3 at) { return Physics::OverlapBox(at, Vec3(0.3f), Euler(30, 40, 50)); },
         true},
        {&box,
         {1.6f, 0, 0},
         [&](Vec3 at) { return Physics::OverlapBox(at, Vec3(0.3f), Euler(30, 40, 50)); },
         false},
        {&box, {1.19f, 0, 2.19f}, [](Vec3 at) { return Physics::OverlapSphere(at, 0.3f); }, true},
        {&box, {1.205f, 0, 2.205f}, [](Vec3 at) { return Physics::OverlapSphere(at, 0.3f); }, false},
        {&box,
         {0, 0, 2.24f},
         [&](Vec3 at) { return Physics::OverlapCapsule(at - turned * kRight, at + turned * kRight, 0.25f); },
         true},
        {&box,
         {0, 0, 2.26f},
         [&](Vec3 at) { return Physics::OverlapCapsule(at - turned * kRight, at + turned * kRight, 0.25f); },
         false},
        {&mesh, {0.79f, 0, 0}, nearMesh(kNoRotation), true},
        {&mesh, {0.81f, 0, 0}, nearMesh(kNoRotation), false},
        {&mesh, {0.9f, 0, 0}, nearMesh(Euler(0, 0, 45)), true},  // reaches 0.41 on its rounded edge
        {&mesh, {0.92f, 0, 0}, nearMesh(Euler(0, 0, 45)), false},
        {&mesh, {0.79f, 0, 0}, [](Vec3 at) { return Physics::OverlapSphere(at, 0.3f); }, true},
        {&mesh, {0.81f, 0, 0}, [](Vec3 at) { return Physics::OverlapSphere(at, 0.3f); }, false},
        {&mesh, {0.7f, 0.7f, 0}, [](Vec3 at) { return Physics::OverlapSphere(at, 0.3f); }, true},
        {&mesh, {0.72f, 0.72f, 0}, [](Vec3 at) { return Physics::OverlapSphere(at, 0.3f); }, false},
    };
    for (const auto& c : cases) {
        // The place is carried from the thing's own space into the world, so the numbers in the
        // table hold however the thing is turned.
        EXPECT_EQ(c.overlap(c.thing->TransformPoint(c.at)).size(), c.meets ? 1u : 0u)
            << (c.thing == &box ? "box " : "mesh ") << c.at.x << ", " << c.at.y << ", " << c.at.z;
    }
}

TEST_F(Queries, ListHitsNearestFirstByMaskAndTriggerSwitch) {
    // The objects are listed out of order of distance, so the order they were made in cannot pass
    // for nearest first.
    Thing(R"(object "C" { at = { 0, 0, 9 }, BoxCollider {} },
        object "T" { at = { 0, 0, 3 }, BoxCollider { isTrigger = true } },
        object "B" { at = { 0, 0, 6 }, layer = "Enemy", Rigidbody {}, BoxCollider {} },
        object "A" { BoxCollider {} })");
    const auto names = [](const std::vector<RaycastHit>& hits) {
        std::string text;
        for (const RaycastHit& hit : hits) text += hit.object->Name();
        return text;
    };
    const LayerMask notEnemy = ~LayerMask::Of({LayerNamed("Enemy")});
    // The ray starts inside A and passes over it, and T is left out because triggers are not asked
    // for.
    EXPECT_EQ(names(Physics::RaycastAll(kZero, kForward)), "BC");
    EXPECT_EQ(names(Physics::RaycastAll(kZero, kForward, 99, notEnemy, Triggers::Collide)), "TC");
    // The sphere cast does list A, which it overlaps at the start. C's near face is at 8.5, so the
    // sphere would touch it after 8.3, beyond the limit of 7.
    EXPECT_EQ(names(Physics::SphereCastAll(kZero, 0.2f, kForward, 7)), "AB");
    EXPECT_EQ(Physics::SphereCast(kZero, 0.2f, kForward).value().object->Name(), "B");
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 8}, 20).at(0)->Owner().Name(), "C");
}

}  // namespace
}  // namespace engine
