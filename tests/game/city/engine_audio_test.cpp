/*
 * Drives a body at set speeds and reads the volume of its motor loops, to check how
 * CarAudioBySpeed blends them. The script declares no AudioSource of its own, so the fixture runs
 * Frames() after spawning and then looks the loops up by clip path. Move() sets the velocity
 * outright and runs two frames before a volume is read.
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "support/world_test.h"

namespace {

using namespace engine;

/// A body whose motors sound by its speed; the loops are told apart by their clips.
class EngineAudio : public WorldTest {
protected:
    EngineAudio()
        : body(Spawn(R"(object "Body" {
              UpdateManager {},
              Rigidbody { useGravity = false },
              CarAudioBySpeed { rig = ref ".", fullVelocity = 10, lowPitchMax = 1, useDoppler = false,
                lowAccelClip = "sound/vehicles/servo_low_load", lowDecelClip = "sound/vehicles/servo_low_coast",
                highAccelClip = "sound/vehicles/servo_high_load", highDecelClip = "sound/vehicles/servo_high_coast" },
            })")) {
        Frames();
    }

    float Volume(const std::string& clip) const {
        for (const Ref<AudioSource>& source : body.GetComponents<AudioSource>()) {
            if (source->Clip() && source->Clip().Path().ends_with(clip)) return source->volume;
        }
        ADD_FAILURE() << "no loop of " << clip;
        // No expected volume is negative, so a missing loop fails the comparison as well.
        return -1;
    }

    void Move(float speed) {
        body.GetComponent<Rigidbody>()->SetVelocity({speed, 0, 0});
        Frames(2);
    }

    Object& body;
};

TEST_F(EngineAudio, ItIdlesAtRestAndStaysAtFullCryBeyondFullSpeed) {
    struct Case {
        float speed, highLoad, lowCoast;
    };
    // With fullVelocity = 10, speed 20 would be twice full speed; the volumes must stay at 1 and 0
    // as they are at 10.
    for (const Case& expected : {Case{0, 0, 1}, Case{10, 1, 0}, Case{20, 1, 0}}) {
        Move(expected.speed);
        EXPECT_FLOAT_EQ(Volume("servo_high_load"), expected.highLoad) << expected.speed;
        EXPECT_FLOAT_EQ(Volume("servo_low_coast"), expected.lowCoast) << expected.speed;
    }
}

}  // namespace
