/*
 * Checks how an animal moves on a platform, along with the lower render scale chosen for certain
 * devices. The animal is driven by root motion from a small animator with a walking and a flying
 * state, so its moves pass through Animal, the animator and physics together. Tests give it input
 * through Move, SetFly and the up and down flags, let time run, and then read its position. The
 * device test has no animal and sets the platform services directly.
 */
#include "game/creature/animal/animal.h"

#include "engine/animation/animator.h"
#include "engine/platform/environment.h"
#include "engine/platform/screen.h"
#include "game/creature/slow_devices.h"
#include "support/world_test.h"

namespace game {
namespace {

// A stand-in that travels 2 m a second by root motion, on a platform with an edge at z = -3.
constexpr const char* kYard = R"(object "Yard" {
  UpdateManager {},
  object "Platform" { Rigidbody { isKinematic = true }, BoxCollider { size = { 40, 2, 40 }, center = { 0, -1, 17 } } },
  object "Beast" {
    layer = "Deer", Rigidbody { useGravity = false }, SphereCollider { radius = 0.3, center = { 0, 1, 0 } },
    Animal { canFly = true, FallRayInterval = 1, BackFallRayDistance = 1, flySpeed = { animator = 1, lerpPosition = 3 } },
    object "Hip" { at = { 0, 1, -0.4 }, Pivots { 1.5 } }, object "Chest" { at = { 0, 1, 0.4 }, Pivots { 1.5 } },
    Animator { (function()
      local function going(speed) return { length = 1, loop = true, travel = { { 0, 0, 0, 0 }, { 1, 0, 0, speed } } } end
      local gaits = { { going(-2), -1 }, { going(0), 0 }, { going(2), 1 } }
      return {
        parameters = { Vertical = "Float", Horizontal = "Float", Stand = "Bool", Shift = "Bool", _Jump = "Bool", Fall = "Bool",
          Damaged = "Bool", Action = "Bool", IDAction = "Int", IDInt = "Int", Fly = "Bool" },
        layers = { { states = {
          { "Walk", tag = "Locomotion", x = "Vertical", blend = gaits, transitions = { { "Fly", "Fly" } } },
          { "Fly", tag = "Fly", x = "Vertical", blend = gaits, behaviours = { FlyBehavior {} },
            transitions = { { "Walk", "not Fly" } } } } } },
      }
    end)() },
  },
})";

// A few frames run before each test, so the animal has been through its first updates before it is
// given input.
struct AnimalTest : WorldTest {
    void SetUp() override {
        animal = Spawn(kYard).GetComponentInChildren<Animal>();
        Frames(3);
    }
    Vec3 Position() const { return animal->Owner().Position(); }

    Ref<Animal> animal;
};

TEST_F(AnimalTest, BackingStopsShortOfADrop) {
    animal->Move(-kForward, false);
    // At 2 m/s, four seconds of backing would reach z = -8, well past the edge at -3. It must have
    // set off, passing -1, and yet have stopped by itself before -2.7 without starting to fall.
    Seconds(4);
    EXPECT_LT(Position().z, -1);
    EXPECT_GT(Position().z, -2.7f);
    EXPECT_FALSE(animal->fall);
}

TEST_F(AnimalTest, APlatformCarriesAndTurnsIt) {
    Object& platform = *FindObject("Platform");
    for (int frame = 0; frame < 90; ++frame) {
        // Over 90 frames the platform moves 4.5 m sideways and 0.9 m up and turns 1 degree a
        // frame, to 90. The animal stands on the platform's pivot, so turning alone does not shift
        // it and it should end up at the platform's own position.
        platform.SetPose(platform.Position() + Vec3(0.05f, 0.01f, 0),
                         Euler(0, static_cast<float>(frame + 1), 0));
        Frames();
    }
    // Leaves time for the animal to catch up with the last step.
    Frames(10);
    EXPECT_LT(Distance(Position(), platform.Position()), 0.3f);
    EXPECT_NEAR(animal->Owner().EulerAngles().y, 90, 2);
}

TEST_F(AnimalTest, TakesOffClimbsAndLandsByItself) {
    animal->Owner().SetPosition({0, 2, 0});
    animal->up = true;
    animal->SetFly(true);
    Seconds(2);
    EXPECT_TRUE(animal->Fly());
    // From a start at y = 2 it has to climb more than 4 m in these two seconds.
    EXPECT_GT(Position().y, 6);

    // The climb is released before the descent is asked for. Nothing calls SetFly(false): coming
    // down to the platform, whose top is at y = 0, has to end the flight.
    animal->up = false;
    animal->down = true;
    Seconds(6);
    EXPECT_FALSE(animal->Fly() || animal->isInAir);
    EXPECT_NEAR(Position().y, 0, 0.05f);
}

using SlowDevices = WorldTest;

TEST_F(SlowDevices, AreKnownByNameOrByModelOnATallScreen) {
    // A known device name lowers the scale even on a screen 720 high. A known model counts only
    // above a height of 900: at 900 the scale stays 1, and at 901 it is 0.7. An unknown device
    // keeps 1 however tall its screen is.
    const std::tuple<const char*, const char*, int, float> cases[] = {{"My HUAWEI", "x", 720, 0.7f},
                                                                      {"x", "Hornor 9", 900, 1},
                                                                      {"x", "huawei", 901, 0.7f},
                                                                      {"x", "y", 2000, 1}};
    for (const auto& [name, model, height, scale] : cases) {
        // Starts afresh for each row. Otherwise the 0.7 set by the first row could still stand in
        // the second, which expects 1.
        Restart();
        Service<Environment>().machine.deviceName = name;
        Service<Environment>().machine.deviceModel = model;
        Service<Screen>().size.y = height;
        HuaweiSpeedhackSpecial();
        EXPECT_EQ(Service<Screen>().renderScale, scale) << name << " " << model;
    }
}

}  // namespace
}  // namespace game
