#include "engine/physics/physics.h"
#include "support/world_test.h"

using namespace engine;

namespace {

class OnePush : public WorldTest {};

// A body made with a push flies off at once, and no faster later.
TEST_F(OnePush, PushesItsBodyOnceWhenItIsMade) {
    Object& crate = Spawn(R"(object "Crate" {
      Rigidbody { mass = 2, useGravity = false, drag = 0 }, BoxCollider { size = 0.5 }, AddForceScript { force = { 0, 0, 1000 } },
    })");
    const Rigidbody& body = *crate.GetComponent<Rigidbody>();
    Seconds(0.2f);
    const float early = body.Velocity().z;
    EXPECT_GT(early, 1);
    Seconds(1);
    EXPECT_NEAR(body.Velocity().z, early, 0.01f);
    EXPECT_NEAR(body.Velocity().x, 0, 0.01f);
}

}  // namespace
