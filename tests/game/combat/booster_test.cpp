/*
 * Plays keys and a stick on fake devices and watches the velocity of a body with a
 * BoosterController, its jet's particles and the bursts it spawns. SetUp() starts the devices and
 * the managers before the body, then lets a second pass. Gravity and drag are off, so the velocity
 * changes only when something pushes, and it can be compared with zero.
 */
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/find.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "support/fake_devices.h"
#include "support/world_test.h"

using namespace engine;

namespace {

class Booster : public WorldTest {
protected:
    void SetUp() override {
        fake::StartDevices();
        Spawn(R"(prefab "prefabs/shell/manager_container" {})");
        Spawn(R"(object "Camera" { Camera {} })");
        Object& body = Spawn(R"(object "Body" {
            Rigidbody { useGravity = false, drag = 0 },
            BoosterController {
              rigidbody = ref ".", Boosters = { ref "Jet" }, boostExpObj = ref "Burst",
              sfx_in_boost = ref "In", sfx_exp_boost = ref "Bang", sfx_end_boost = ref "Out",
              boosterForce = 50, boosterForce_front = 3000, boosterForce_jump = 3000,
            },
            object "Jet" { ParticleSystem { looping = true }, Booster { particles = { ref "." } } },
            object "In" { AudioSource {} }, object "Out" { AudioSource {} }, object "Bang" { AudioSource {} },
            object "Burst" { active = false, AudioSource {} } })");
        rigidbody = body.GetComponent<Rigidbody>();
        jet = body.Find("Jet")->GetComponent<ParticleSystem>();
        Seconds(1);
    }
    Vec3 Velocity() const { return rigidbody->Velocity(); }
    static int Bursts() {
        // Matching the start of the name also counts copies with something added to it. The
        // inactive original must not count, or one burst would give 2.
        return static_cast<int>(std::ranges::count_if(
            FindObjectsOfType<AudioSource>(),
            [](const auto& source) { return source->Owner().Name().starts_with("Burst"); }));
    }

    Ref<Rigidbody> rigidbody;
    Ref<ParticleSystem> jet;
};

TEST_F(Booster, HumanHeldLetsTheStickAndJumpPushAndLettingGoStopsItsDrift) {
    fake::Key("Left Shift", true);
    Seconds(0.5f);
    EXPECT_TRUE(jet->IsPlaying());
    EXPECT_EQ(Velocity(), kZero) << "the stick at rest pushes nowhere";

    fake::Key("A", true);
    Frames(2);
    // Releasing and pressing again with no frame in between makes the second push come two frames
    // after the first, inside the pause between bursts.
    fake::Key("A", false);
    fake::Key("A", true);
    Frames(2);
    EXPECT_EQ(Bursts(), 1) << "a second burst comes too soon";
    EXPECT_LT(Velocity().x, 0);

    // The stick's axis is reversed: -1 pushes towards positive z.
    fake::Pad("lefty", -1);
    fake::Key("Space", true);
    Seconds(0.5f);
    EXPECT_GT(Velocity().z, 1);
    EXPECT_GT(Velocity().y, 1);

    fake::Pad("lefty", 0);
    // A and Space are still held here, so the sideways drift ends because Left Shift is let go.
    // Only x and z are stopped; the upward speed stays, with no gravity to use it up.
    fake::Key("Left Shift", false);
    Frames(2);
    EXPECT_FALSE(jet->IsPlaying());
    EXPECT_FLOAT_EQ(Velocity().x, 0);
    EXPECT_FLOAT_EQ(Velocity().z, 0);
    EXPECT_GT(Velocity().y, 1) << "it keeps rising or falling";
}

}  // namespace
