/*
 * Runs particle systems in a live world and checks counts, places and collision messages after set
 * stretches of time. Make builds an effect object from script text; the tests then play, stop,
 * steer or move it, let time pass and read the particles back. The expected numbers come from
 * multiplying out rate, speed and lifetime.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/behaviour.h"
#include "engine/core/time.h"
#include "engine/graphics/draw_list.h"
#include "support/near.h"
#include "support/world_test.h"

namespace engine {
namespace {

class Particles : public WorldTest {
protected:
    // `fields` lands inside the ParticleSystem and `rest` beside it in the object, which is where
    // child effects go. A test in which the effect destroys itself keeps a Ref to the result
    // instead of this reference.
    ParticleSystem& Make(const std::string& fields, const std::string& rest = "") {
        return *Spawn(R"(object "Effect" { ParticleSystem { )" + fields + "}, " + rest + "}")
                    .GetComponent<ParticleSystem>();
    }
};

struct Witness : Behaviour {
    void OnParticleCollision(Object& other) override { met.push_back(other.Name()); }

    std::vector<std::string> met;
};

TEST_F(Particles, ALoopEmitsAtItsRateUntilStoppedAndThenLivesOut) {
    ParticleSystem& system = Make("looping = true, duration = 0.3, rate = 20, lifetime = 2");
    Seconds(1);
    // One second at 20 a second, with none yet past its 2 s. The duration of 0.3 s has to come
    // round again to get this far.
    EXPECT_NEAR(system.ParticleCount(), 20, 1);
    system.Stop();
    Seconds(0.5f);
    EXPECT_NEAR(system.ParticleCount(), 20, 1);
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.IsAlive());
    // This is 2.1 s after the stop, so even the youngest is past its lifetime of 2 s.
    Seconds(1.6f);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(Particles, AOneShotPlaysItsChildrenAndGoesWhenAllAreDone) {
    const Ref<ParticleSystem> system =
        Make("playOnAwake = false, burst = 5, duration = 0.1, lifetime = 0.2, destroyWhenDone = true",
             R"(object "Smoke" { ParticleSystem { playOnAwake = false, burst = 1, lifetime = 1 } })");
    // Not having played yet must not count as done, or destroyWhenDone would take the object away
    // before Play.
    Seconds(0.5f);
    EXPECT_FALSE(system->IsAlive());
    system->Play();
    Frames();
    EXPECT_EQ(system->ParticleCount(), 5);
    // Its own particles are gone after 0.2 s, but the child's one lives for 1 s and keeps the
    // object until then.
    Seconds(0.7f);
    EXPECT_TRUE(system);
    Seconds(0.5f);
    EXPECT_FALSE(system);
}

TEST_F(Particles, APooledEffectPlaysAgainButAHiddenOneDoesNot) {
    ParticleSystem& system = Make("burst = 3");
    Frames();
    system.SetEnabled(false);
    system.SetEnabled(true);
    Frames();
    EXPECT_EQ(system.ParticleCount(), 0);
    system.Owner().SetActive(false);
    system.Owner().SetActive(true);
    Frames();
    EXPECT_EQ(system.ParticleCount(), 3);
}

TEST_F(Particles, LiveOnesCanBeSteeredAndStandStillInAPause) {
    ParticleSystem& system =
        Make("playOnAwake = false, maxParticles = 2, lifetime = 9, spread = 0, speed = 2");
    // Draws from a copy of the stream, so the real one stays where it was for the comparison at
    // the end.
    const float next = RandomStream(Random()).Value();
    system.Emit(5);
    ASSERT_EQ(system.ParticleCount(), 2);
    system.Particles()[1].velocity = {3, 0, 0};
    Seconds(1);
    Time::SetScale(0);
    Seconds(1);
    EXPECT_TRUE(Near(system.Particles()[0].position, {0, 2, 0}, 0.06f));
    EXPECT_TRUE(Near(system.Particles()[1].position, {3, 0, 0}, 0.06f));
    EXPECT_EQ(Random().Value(), next) << "the game's dice are left alone";
}

TEST_F(Particles, OnlyLocalOnesFollowTheirObject) {
    for (const bool local : {false, true}) {
        ParticleSystem& system = Make(fmt::format("burst = 1, speed = 0, localSpace = {}", local));
        Frames();
        system.Owner().SetPosition({4, 0, 0});
        // Read without a frame in between, so the bounds must follow the move at once.
        EXPECT_TRUE(Near(system.GetBounds().Center(), {local ? 4 : 0, 0, 0}));
    }
}

// Drawing takes up the places that measuring the bounds worked out, but not once anything has changed since.
TEST_F(Particles, TheyAreDrawnWhereTheyAreNow) {
    for (const bool local : {false, true}) {
        ParticleSystem& system =
            Make(fmt::format("burst = 1, speed = 0, lifetime = 9, localSpace = {}", local));
        Frames();
        const auto drawnAt = [&] {
            DrawList list;
            list.view.position = {0, 0, -10};
            system.Submit(list, {.inView = true});
            Vec3 middle;
            // The single sprite has four corners, so these quarters add up to its centre.
            for (const Mesh::Vertex& corner : list.sprites.vertices) middle += corner.position / 4.0f;
            return middle;
        };
        system.GetBounds();
        system.Particles()[0].position = {1, 2, 3};
        EXPECT_TRUE(Near(drawnAt(), {1, 2, 3}));
        system.GetBounds();
        system.Owner().SetPosition({4, 0, 0});
        EXPECT_TRUE(Near(drawnAt(), {local ? 5 : 1, 2, 3}));
    }
}

TEST_F(Particles, FastOnesBounceOffAThinWallAndBothSidesAreTold) {
    const Witness& wall = Spawn(R"(object "Wall" { at = { 0, 5, 0 }, BoxCollider { size = { 9, 0.1, 9 } } })")
                              .AddComponent<Witness>();
    // At 100 m/s the wall of 0.1 m is crossed in 1 ms, so looking only at where particles are in
    // each frame would miss it.
    ParticleSystem& system = Make(
        R"(burst = 4, spread = 0, speed = 100, collidesWith = { "Default" }, sendCollisionMessages = true)");
    const Witness& emitter = system.Owner().AddComponent<Witness>();
    Seconds(0.2f);
    // Four particles strike, yet each side hears of the other once.
    EXPECT_EQ(wall.met, std::vector<std::string>{"Effect"});
    EXPECT_EQ(emitter.met, std::vector<std::string>{"Wall"});
    // The bounce keeps 0.3 of the speed, so 100 up becomes 30 down.
    EXPECT_TRUE(Near(system.Particles().at(0).velocity, {0, -30, 0}, 0.1f));
}

}  // namespace
}  // namespace engine
