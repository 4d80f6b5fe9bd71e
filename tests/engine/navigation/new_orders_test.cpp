#include "engine/navigation/nav_mesh_agent.h"
#include "support/world_test.h"

namespace engine {
namespace {

class NewOrders : public WorldTest {};

// A walker that takes its next order on arriving must not read the last one's distance as done with the new
// one.
TEST_F(NewOrders, ANewDestinationIsNeverReadAsReachedAlongTheOldPath) {
    Object& yard = Spawn(R"(object "Yard" {
      NavMeshSurface {},
      object "Ground" { BoxCollider { size = { 80, 1, 80 }, center = { 0, -0.5, 0 } } },
      object "Walker" { NavMeshAgent { speed = 5, stoppingDistance = 1 } },
    })");
    NavMeshAgent& agent = *yard.Find("Walker")->GetComponent<NavMeshAgent>();
    agent.SetDestination({0, 0, 8});
    for (int i = 0; i < 600 && !(agent.HasDestination() && agent.RemainingDistance() <= 1); ++i) Frames();
    ASSERT_LE(agent.RemainingDistance(), 1);

    agent.SetDestination({20, 0, 8});
    for (int i = 0; i < 3; ++i) {
        Frames();
        EXPECT_GT(agent.RemainingDistance(), 15) << "frame " << i;
    }
}

}  // namespace
}  // namespace engine
