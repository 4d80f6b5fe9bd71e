/*
 * Checks the search for a clear place near a body, whose answer is an offset from where the body
 * stands, or nothing. One crate is set down in turn on open ground, in a low block, in a wall and
 * on a loose ball.
 */
#include "engine/physics/room.h"

#include "engine/physics/physics_test.h"

namespace engine {
namespace {

using Room = PhysicsTest;

TEST_F(Room, ABodyStaysWhereItFitsAndRisesOrStepsAsideOutOfWhatItWouldStandIn) {
    Ground();
    Object& low = Spawn(R"(object "Low" { at = { 5, 0.5, 0 }, BoxCollider { size = { 2, 1, 2 } } })");
    Spawn(R"(object "Wall" { at = { -5.5, 10, 0 }, BoxCollider { size = { 1, 20, 20 } } })");
    Object& crate =
        Spawn(R"(object "Crate" { Rigidbody { mass = 100 }, BoxCollider { size = { 2, 2, 2 } } })");
    Frames(1);
    // A 2 m cube standing on the ground at `x`.
    const auto room = [&](float x, float reach, std::initializer_list<const Object*> besides = {}) {
        // At y = 1 the crate's underside is at height 0, level with the ground.
        crate.SetPosition({x, 1, 0});
        return Physics::RoomNear(crate, reach, 0.25f, besides);
    };

    EXPECT_TRUE(IsNear(*room(0, 4), kZero)) << "the ground under it is no obstacle";
    EXPECT_TRUE(IsNear(*room(5, 4), {0, 1, 0})) << "it rises out of a low block";
    // The wall ends at x = -5 and the crate spans -6 to -4, so it has to move by 1.
    const auto aside = room(-5, 4);
    ASSERT_TRUE(aside);
    EXPECT_NEAR(aside->y, 0, 0.01f) << "no height clears a wall";
    EXPECT_NEAR(aside->x, 1, 0.01f) << "the nearest side that is clear";
    EXPECT_TRUE(IsNear(*room(5, 4, {&low}), kZero)) << "what is to be left out";
    // The same spot needs a move of 1, more than the 0.75 allowed.
    EXPECT_FALSE(room(-5, 0.75f)) << "nothing within its reach";

    Object& ball = Spawn(
        R"(object "Ball" { at = { 20, 1, 0 }, Rigidbody { mass = 5 }, SphereCollider { radius = 0.5 } })");
    Frames(1);
    EXPECT_TRUE(IsNear(*room(20, 4), kZero)) << "a light loose body is pushed aside";
    ball.GetComponent<Rigidbody>()->SetMass(50);
    EXPECT_FALSE(IsNear(*room(20, 4), kZero)) << "a heavy one is not";

    crate.SetPosition({5, 1, 0});
    // Unlike the search alone, this also moves the crate, from y = 1 to 2.
    EXPECT_TRUE(IsNear(Physics::MakeRoom(crate, 4, 0.25f), {0, 1, 0}));
    EXPECT_TRUE(IsNear(crate.Position(), {5, 2, 0}));
}

}  // namespace
}  // namespace engine
