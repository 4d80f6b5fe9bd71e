#include "engine/navigation/nav_mesh_agent.h"
#include "support/world_test.h"

namespace engine {
namespace {

// A house that is 40 m wide stands between the south and the north of the yard.
constexpr const char* kYard = R"(object "Yard" {
  NavMeshSurface {},
  object "Ground" { BoxCollider { size = { 80, 1, 80 }, center = { 0, -0.5, 0 } } },
  object "House" { BoxCollider { size = { 40, 6, 8 }, center = { 0, 3, 0 } } },
  object "Walker" { at = { 0, 0, -10 }, NavMeshAgent { speed = 5 } },
})";

class Navigation : public WorldTest {
protected:
    /// How far to either side it strays on its way to `goal`, where it must arrive.
    float DetourTo(Vec3 goal) {
        agent->SetDestination(goal);
        float widest = 0;
        for (int i = 0; i < 900; ++i) {
            Frames();
            widest = std::max(widest, std::abs(walker->Position().x));
        }
        EXPECT_LT(Distance(walker->Position(), goal), 0.2f);
        return widest;
    }

    Ref<Object> yard = Spawn(kYard);
    Ref<Object> walker = yard->Find("Walker");
    Ref<NavMeshAgent> agent = walker->GetComponent<NavMeshAgent>();
};

TEST_F(Navigation, GoesRoundAHouseUntilTheHouseIsGone) {
    EXPECT_GT(DetourTo({0, 0, 10}), 20);
    yard->Find("House")->SetActive(false);
    Seconds(0.5f);
    EXPECT_LT(DetourTo({0, 0, -10}), 8);
}

TEST_F(Navigation, SamplesNothingInsideASolidOrOutOfReach) {
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 2));
    EXPECT_FALSE(NavMesh::SamplePosition({60, 0, 0}, 10));
    const auto edge = NavMesh::SamplePosition({45, 0, 0}, 10);
    ASSERT_TRUE(edge);
    EXPECT_NEAR(edge->x, 39.5f, 1);
}

TEST_F(Navigation, KeepsItsOrdersWhileStoppedWarpedOrDisabled) {
    agent->SetDestination({0, 0, -30});
    agent->isStopped = true;
    Seconds(1);
    EXPECT_NEAR(walker->Position().z, -10, 0.1f);
    agent->SetEnabled(false);
    agent->Warp({15, 0, -30});
    agent->SetEnabled(true);
    agent->isStopped = false;
    agent->stoppingDistance = 5;
    Seconds(5);
    EXPECT_NEAR(walker->Position().x, 4.5f, 0.8f);
    EXPECT_NEAR(walker->Position().y, 0, 0.02f) << "on the ground itself, not on the mesh above it";
}

// Pushed a little, or put back where it stood, it walks on from there: both a nudge that the mesh slides it
// along and a move too far to slide.
TEST_F(Navigation, WalksOnFromWhereSomethingElsePutsIt) {
    for (const Vec3& put : {Vec3(-2, 0, -11.5f), Vec3(-8, 0, -20)}) {
        agent->SetDestination({-30, 0, -10});
        Seconds(0.5f);
        walker->SetPosition(put);
        Seconds(1);
        EXPECT_LT(walker->Position().x, put.x - 3) << "put at " << put.x << ", " << put.z;
        EXPECT_NEAR(walker->Position().z, put.z, 2) << "put at " << put.x << ", " << put.z;
        agent->Warp({0, 0, -10});
    }
}

TEST_F(Navigation, KeepsOutOfAnObstacle) {
    Spawn(R"(object "Deer" { at = { 0, 0, -20 }, NavMeshObstacle { radius = 2 } })");
    agent->SetDestination({0, 0, -20});
    Seconds(5);
    // Where their edges meet, 2.5 m, less what its push on the way in makes up.
    EXPECT_NEAR(Distance(walker->Position(), {0, 0, -20}), 2.25f, 0.5f);
}

}  // namespace
}  // namespace engine
