/*
 * Plays one spawned stage whose director drives cameras, positions, animation, activation, sound
 * and signals for 4 seconds, and checks the tracks after normal playing, a pause, a jump and an
 * early end. The expected numbers follow from the keys in the blueprint, so changing a key there
 * changes them too. Stops are counted through the director's event.
 */
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "kits/camera_rig/virtual_camera.h"
#include "kits/timeline/timeline_director.h"
#include "support/world_test.h"

namespace engine {
namespace {

class Timeline : public WorldTest {
protected:
    // The members below are initialised before this body runs, in the order of their declaration,
    // so director must stay after stage.
    Timeline() {
        director.stopped.Add(stage, [this](Ref<TimelineDirector>) { ++stops; });
    }
    Object& Part(const char* name) { return *stage.FindDescendant(name); }
    std::string LiveCamera() {
        const auto top = Service<VirtualCameras>().Top();
        return top ? top->Owner().Name() : "";
    }

    Object& stage = Spawn(R"(object "Stage" {
        object "Wide" { VirtualCamera { enabled = false } }, object "Close" { VirtualCamera { enabled = false } },
        object "Van" {}, object "Smoke" {}, object "Bang" { active = false }, object "Door" { active = false },
        object "Actor" { object "Arm" {}, Animator { { layers = { { states = { { "Idle", {
            tracks = { { "Arm", position = { { 0, 0, -1, 0 } } } } } } } } } } } },
        TimelineDirector { duration = 4,
          shots = { { 0, ref "Wide" }, { 2, ref "Close" } },
          moves = { { ref "Van", position = { { 0, { 0, 0, 0 } }, { 4, { 8, 0, 0 }, "Linear" } } } },
          activations = { { ref "Smoke", { { 1, 2 } } } },
          animations = { { ref "Actor", {
            { 0, { length = 2, tracks = { { "Arm", position = { { 0, 0, 0, 0 }, { 2, 0, 2, 0 } } } } } },
            { 2, { tracks = { { "Arm", position = { { 0, 0, 4, 0 } } } } }, fade = 1 } } } },
          values = { { call("Close", "VirtualCamera.fieldOfView"), { { 0, 20 }, { 4, 60 } } } },
          sounds = { { 1, "sound/music/title" } },
          signals = { { 1, call("Bang", "SetActive", true) }, { 1, call("Door", "SetActive", true), always = true } },
        } })");
    TimelineDirector& director = *stage.GetComponent<TimelineDirector>();
    int stops = 0;
};

TEST_F(Timeline, RunsInAPausedGameAndHandsEverythingBackAtItsEnd) {
    Time::SetScale(0);
    director.Play();
    Seconds(1.5f);
    director.Pause();
    Seconds(1);
    // Van covers 8 units in 4 seconds, so 1.5 seconds give 3; the second spent in the pause adds
    // nothing.
    EXPECT_NEAR(Part("Van").LocalPosition().x, 3, 1e-3f);
    EXPECT_NEAR(Part("Arm").LocalPosition().y, 1.5f, 1e-3f);
    EXPECT_TRUE(Part("Smoke").IsActive() && Part("Bang").IsActive());
    EXPECT_EQ(LiveCamera(), "Wide");
    EXPECT_FALSE(stage.GetComponent<AudioSource>()->IsPlaying());

    director.Resume();
    Seconds(3);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(director.Time(), 0);
    // The moved object keeps its last key, while Arm returns to the -1 that the Animator's Idle
    // state gives it.
    EXPECT_EQ(Part("Van").LocalPosition().x, 8);
    EXPECT_EQ(Part("Arm").LocalPosition().y, -1);
    EXPECT_EQ(LiveCamera(), "");
}

TEST_F(Timeline, AJumpLeavesEveryTrackRight) {
    director.Play();
    director.SetTime(2.5f);
    EXPECT_NEAR(Part("Van").LocalPosition().x, 5, 1e-3f);
    // Half a second into the one-second fade: halfway between 2, where the first clip ended, and
    // 4.
    EXPECT_NEAR(Part("Arm").LocalPosition().y, 3, 1e-3f);
    // 20 + 40 * 2.5 / 4 = 45.
    EXPECT_NEAR(Part("Close").GetComponent<VirtualCamera>()->fieldOfView, 45, 1e-3f);
    EXPECT_EQ(LiveCamera(), "Close");
    // The jump passes over the signals at 1 without firing Bang's; Door's takes effect because it
    // is marked always.
    EXPECT_FALSE(Part("Smoke").IsActive() || Part("Bang").IsActive());
    EXPECT_TRUE(Part("Door").IsActive());
    Frames();
    EXPECT_NEAR(stage.GetComponent<AudioSource>()->Time(), 1.5f, 0.05f);

    // From 0.9 the next 0.2 seconds cross 1, where Smoke's span begins and Bang's signal fires.
    director.SetTime(0.9f);
    Seconds(0.2f);
    EXPECT_TRUE(Part("Smoke").IsActive() && Part("Bang").IsActive());
    EXPECT_EQ(LiveCamera(), "Wide");
}

TEST_F(Timeline, HidingItEndsItButDestroyingItIsSilent) {
    director.Play();
    stage.SetActive(false);
    EXPECT_EQ(stops, 1);
    stage.SetActive(true);
    director.Play();
    // Once the frames below have run, stage and director refer to destroyed objects, so only the
    // counter may be read.
    Destroy(stage);
    Frames();
    EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace engine
