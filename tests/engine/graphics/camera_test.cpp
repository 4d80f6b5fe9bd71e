/*
 * Checks that a camera's ways between world, screen and viewport points, its rays and its drawing
 * matrix agree, and which camera counts as the main one.
 */
#include "engine/graphics/camera.h"

#include "engine/core/service.h"
#include "engine/platform/screen.h"
#include "support/near.h"
#include "support/world_test.h"

namespace engine {
namespace {

using Cameras = WorldTest;

TEST_F(Cameras, ScreenPointsStartAtTheBottomLeftAndCarryTheDepth) {
    Service<Screen>().size = {200, 100};
    const Camera& camera =
        *Spawn(R"(object "C" { at = { 1, 2, 3 }, Camera { fieldOfView = 90 } })").GetComponent<Camera>();
    // The view is 90 degrees high and twice as wide as high, so at depth 10 it reaches 10 up and
    // 20 right of the camera: (21, 12, 13) is the top right corner.
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({1, 2, 13}), {100, 50, 10}));
    EXPECT_TRUE(Near(camera.WorldToScreenPoint({21, 12, 13}), {200, 100, 10}));
    EXPECT_LT(camera.WorldToScreenPoint({1, 2, 0}).z, 0);
    // This point has depth 0, where the projection would divide by zero.
    EXPECT_TRUE(IsFinite(camera.WorldToScreenPoint({5, 2, 3})));
}

TEST_F(Cameras, PointsRaysAndTheDrawnPictureAgree) {
    for (const std::string lens : {"", "orthographic = true", "viewport = { 0.5, 0.25, 0.25, 0.5 }"}) {
        SCOPED_TRACE(lens);
        const Camera& camera =
            *Spawn(R"(object "C" { at = { 1, 2, 3 }, rotation = { 20, 70, 10 }, Camera { )" + lens + "} }")
                 .GetComponent<Camera>();
        const Vec3 point{9, 1, 5};
        const Vec3 screen = camera.WorldToScreenPoint(point);
        EXPECT_TRUE(Near(camera.ScreenToWorldPoint(screen), point));
        const Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_TRUE(Near(ray.At(Distance(ray.origin, point)), point));
        const Vec4 clip = camera.GetView().ViewProjection() * Vec4(point, 1);
        // Clip space divided by w runs from -1 to 1, hence the half.
        EXPECT_TRUE(Near({Vec2(clip) / clip.w * 0.5f + 0.5f, screen.z}, camera.WorldToViewportPoint(point)));
    }
}

TEST_F(Cameras, TheTaggedOneIsMainWhileItIsEnabled) {
    EXPECT_FALSE(Camera::Main());
    Object& plain = Spawn(R"(object "Plain" { Camera {} })");
    Object& tagged = Spawn(R"(object "Tagged" { tag = "MainCamera", Camera {} })");
    // The tag wins over the camera made earlier; once it is inactive, the untagged one steps in.
    EXPECT_EQ(&Camera::Main()->Owner(), &tagged);
    tagged.SetActive(false);
    EXPECT_EQ(&Camera::Main()->Owner(), &plain);
}

}  // namespace
}  // namespace engine
