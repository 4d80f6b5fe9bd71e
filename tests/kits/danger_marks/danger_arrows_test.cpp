#include "kits/danger_marks/danger_marks.h"

#include "engine/core/service.h"
#include "engine/graphics/camera.h"
#include "engine/platform/screen.h"
#include "support/near.h"
#include "support/world_test.h"

namespace engine {
namespace {

using DangerArrowsAt = WorldTest;

// A camera at the origin looking north, on a 200 by 100 screen; the arrows keep 10 pixels from its edges.
TEST_F(DangerArrowsAt, TheEdgeOnTheWayToWhatTheCameraDoesNotShow) {
    Service<Screen>().size = {200, 100};
    const Camera& camera = *Spawn(R"(object "C" { Camera { fieldOfView = 60 } })").GetComponent<Camera>();
    EXPECT_FALSE(DangerArrows::EdgeTowards(camera, {1, 1, 10}, {10, 10})) << "in view";

    struct Case {
        const char* where;
        Vec3 world;
        Vec2 at, way;
    };
    const Case cases[] = {
        {"to the right", {30, 0, 1}, {190, 50}, {1, 0}},
        {"overhead", {0, 30, 1}, {100, 90}, {0, 1}},
        {"behind", {0, 0, -20}, {100, 10}, {0, -1}},
        // However high it stands, what is behind is shown below.
        {"behind, high and to the left", {-20, 50, -20}, {60, 10}, {-0.7071f, -0.7071f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const auto edge = DangerArrows::EdgeTowards(camera, c.world, {10, 10});
        ASSERT_TRUE(edge);
        EXPECT_TRUE(Near({edge->at, 0}, {c.at, 0}, 0.01f));
        EXPECT_TRUE(Near({edge->way, 0}, {c.way, 0}));
    }
}

}  // namespace
}  // namespace engine
