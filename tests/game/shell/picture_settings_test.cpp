/*
 * Applies the picture settings through SettingsManager and checks what they change in a camera and
 * in a Fracturer.
 */
#include "engine/graphics/camera.h"
#include "engine/platform/screen.h"
#include "game/shell/scenes/manager_container.h"
#include "game/shell/settings/settings_manager.h"
#include "kits/fracture/fracturer.h"
#include "support/world_test.h"

namespace game {
namespace {

class PictureSettings : public WorldTest {
protected:
    void SetUp() override {
        Restart();
        SpawnManagerContainer::LoadManagerContainer();
        // Gives the managers just loaded a frame before a test uses them.
        Frames();
    }
};

TEST_F(PictureSettings, EachResolutionStepShortensTheShadowsByAQuarter) {
    const Camera& camera = *Spawn("object 'Eye' { Camera { shadowDistance = 80 } }").GetComponent<Camera>();
    // Index 0 to 3 gives 80 * (1 - index / 4), so 2 gives 40; index 4 is back at the full 80.
    for (const auto& [index, reach] : {std::pair{0, 80.0f}, {1, 60.0f}, {2, 40.0f}, {3, 20.0f}, {4, 80.0f}}) {
        SettingsManager::SetResolution(index);
        EXPECT_FLOAT_EQ(camera.GetView().shadowDistance, reach) << index;
    }
}

TEST_F(PictureSettings, TheSettingsBreakASmallThingIntoThreePieces) {
    Fracturer& fracturer = *Spawn("object 'Fracturer' { Fracturer {} }").GetComponent<Fracturer>();
    // The mesh is a Lua function called on the spot, which names the shapes library inside an
    // expression.
    Object& crate = Spawn(
        "object 'Crate' { MeshRenderer { mesh = (function(S) return { "
        "S.box { { 0.6, 0.6, 0.6 }, base = { 0, 0, 0 } } } end)(require 'lib/shapes') } }");
    fracturer.Explode(crate);
    EXPECT_EQ(fracturer.FragmentCount(), 3);
}

}  // namespace
}  // namespace game
