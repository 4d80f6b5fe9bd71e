/*
 * Sends cars along short routes of nodes and checks where they are after a given time. Car()
 * builds the route and the car from script, with CarPath or CarPathBackup as the follower, so that
 * both can be run over the same nodes. Nodes have a speed of 10 unless their fields say otherwise,
 * which makes positions easy to predict.
 */
#include "game/city/traffic/car_path.h"
#include "support/world_test.h"

namespace game {
namespace {

class Traffic : public WorldTest {
protected:
    /// A car at the origin. Each node is `{ x, z, fields of NodeScript... }`.
    Object& Car(const std::string& follower, const std::string& fields, const std::string& nodes) {
        return *Spawn(R"(object "Route" { object "Nodes" { each({ )" + nodes + R"( }, function(n)
              return object "Node" { at = { n[1], 0, n[2] }, NodeScript(with({ Speed = 10 }, n[3])) }
            end) }, object "Car" { )" +
                      follower + R"( { NodeParent = ref "../Nodes", )" + fields + " } } }")
                    .Find("Car");
    }
};

constexpr const char* kStop = "{ StopPoint = true, SmoothStopping = true }";

TEST_F(Traffic, CutsACornerAndEndsOnTheLastNode) {
    Object& car = Car("CarPath", "Repeat = false", "{ 0, 0 }, { 0, 10, { CurvePoint = true } }, { 10, 10 }");
    Seconds(4);
    const auto& points = car.GetComponent<CarPath>()->Points();
    ASSERT_EQ(points.size(), 102u);
    EXPECT_EQ(points[1], Vec3(0, 0, 8));
    EXPECT_EQ(points[100], Vec3(2, 0, 10));
    EXPECT_LT(Distance(car.Position(), {10, 0, 10}), 0.36f);
    EXPECT_GT(car.Forward().x, 0.99f);
}

TEST_F(Traffic, SlowsIntoAStopAndIsNoSlowerOnLaterLaps) {
    Object& car = Car("CarPath", "", fmt::format("{{ 0, 0 }}, {{ 0, 10, {} }}, {{ 5, 10 }}", kStop));
    Seconds(2);
    const auto nodes = car.GetComponent<CarPath>()->Nodes;
    EXPECT_LT(car.Position().z, 9.5f);
    // Braking lowers the Speed of the node itself, so a value that was not restored would slow
    // later laps.
    EXPECT_LT(nodes[1]->Speed, 2);
    Seconds(60);
    // The limit of 600 ends the wait even if the car never brakes again.
    for (int i = 0; i < 600 && nodes[1]->Speed > 9; ++i) Frames();  // until it brakes again
    EXPECT_EQ(nodes[2]->Speed, 10);
}

TEST_F(Traffic, OnlyTheBackupGoesOnFromWhereItWasPushedAndWaitsAtAStop) {
    const std::string nodes = "{ 0, 0 }, { 0, 20, { StopPoint = true, StopTime = 3 } }, { 0, 100 }";
    Object& car = Car("CarPath", "", nodes);
    Object& backup = Car("CarPathBackup", "", nodes);
    Seconds(0.5f);
    for (Object* pushed : {&car, &backup}) pushed->Translate(kRight * 3.0f, Space::World);
    Frames(3);
    EXPECT_EQ(car.Position().x, 0);
    EXPECT_GT(backup.Position().x, 2.5f);
    Seconds(3.5f);
    // CarPath drives through the stop at 20. The backup gets there after about 2 seconds and waits
    // 3, so at about 4 seconds it is still there.
    EXPECT_GT(car.Position().z, 35);
    EXPECT_NEAR(backup.Position().z, 20, 0.5f);
}

TEST_F(Traffic, APathThatCannotBeFollowedIsAContentError) {
    Car("CarPath", "NumberOfTurnPoints = 1", "{ 0, 5 }, { 5, 5, { CurvePoint = true } }, { 5, 0 }");
    ExpectError("at least 2 turn points");
    Car("CarPath", "", fmt::format("{{ 0, 5, {} }}, {{ 5, 5 }}", kStop));
    ExpectError("the first node cannot be a smooth stop");
    Car("CarPath", "", "{ 0, 0 }, { 0, 0 }");  // goes nowhere, and must not hang
    Car("CarPath", "", "{ 0, 5 }");
    Seconds(1);
    EXPECT_TRUE(Logged("Too few nodes to follow"));
}

}  // namespace
}  // namespace game
