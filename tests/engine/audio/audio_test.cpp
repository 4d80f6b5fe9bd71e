/*
 * Plays clips through the engine and checks what comes out, either as loudness measured in samples
 * rendered from the loopback output or as the source's own playing position. Game frames and
 * rendered sound advance in lockstep through Hear, so a test that renders without running frames
 * creates a stall on purpose. Expected levels are differences in decibels from a first
 * measurement, so they don't depend on how loud the clip itself is.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/content/asset_codec.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "support/world_test.h"

namespace {

using namespace engine;

constexpr const char* kRoar = "sound/creature/fire_breath";  // a steady loop of two seconds
constexpr const char* kTune = "sound/music/level_b";         // long enough to be streamed
constexpr float kSilent = -100;

enum Side { Left, Right };

// Gives the mean power of one channel of interleaved stereo. The side is the index of its first
// sample, and the factor 2 is there because each channel has half of the samples. The tiny
// starting energy keeps log10 away from zero, so pure silence gives a very low finite number. The
// list must not be empty.
float Decibels(const std::vector<float>& samples, Side side = Left) {
    double energy = 1e-15;
    for (size_t i = side; i < samples.size(); i += 2) energy += samples[i] * samples[i];
    return static_cast<float>(10 * std::log10(energy * 2 / static_cast<double>(samples.size())));
}

class Audio : public WorldTest {
protected:
    AudioSource& Source(const std::string& clip, const std::string& fields = "") {
        return *Spawn(fmt::format(R"(object "Source" {{ AudioSource {{ "{}", {} }} }})", clip, fields))
                    .GetComponent<AudioSource>();
    }

    // Runs a frame before rendering the same length of sound, so changes made by the frame's
    // updates are in the part that follows. The time is rounded to whole frames.
    std::vector<float> Hear(float seconds) {
        std::vector<float> heard;
        for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
            Frames();
            const std::vector<float> part = RenderLoopback(kFrame);
            heard.insert(heard.end(), part.begin(), part.end());
        }
        return heard;
    }

    /// The same stretch of the clip each time, once the device has settled.
    std::vector<float> HearAnew(AudioSource& source) {
        source.Play();
        Hear(0.1f);
        return Hear(0.3f);
    }
};

TEST_F(Audio, GroupsAndTheListenerSetWhatIsHeard) {
    StartAudio(AudioOutput::Loopback);
    AudioMixer& mixer = Service<AudioMixer>();
    AudioSource& source = Source(kRoar);
    const float full = Decibels(HearAnew(source));
    EXPECT_GT(full, -30);

    mixer.SetLevel(MixerGroup::BGM, -20);
    EXPECT_NEAR(Decibels(HearAnew(source)), full, 0.1f);
    mixer.SetLevel(MixerGroup::SE, -6);
    EXPECT_NEAR(Decibels(HearAnew(source)), full - 6, 0.1f);
    mixer.SetLevel(MixerGroup::Master, -4);
    AudioListener::SetVolume(0.1f);
    // Gains add up in decibels: -6 for SE, -4 for Master, and a listener volume of 0.1 is 20 *
    // log10(0.1) = -20, which makes -30.
    EXPECT_NEAR(Decibels(HearAnew(source)), full - 30, 0.1f);

    AudioListener::SetVolume(0);
    EXPECT_LT(Decibels(HearAnew(source)), kSilent);
    AudioListener::SetVolume(1);
    mixer.SetLevel(MixerGroup::SE, AudioMixer::kSilence);
    EXPECT_LT(Decibels(HearAnew(source)), kSilent);
    // A silenced source still moves on: 0.1 s to settle plus 0.3 s measured.
    EXPECT_NEAR(source.Time(), 0.4f, 0.03f);
}

TEST_F(Audio, APlacedSoundFadesWithDistanceAndComesFromItsSide) {
    StartAudio(AudioOutput::Loopback);
    Object& ears = Spawn(R"(object "Ears" { AudioListener {} })");
    AudioSource& source = Source(kRoar, "spatialBlend = 1, minDistance = 5, maxDistance = 35");
    source.Owner().SetPosition({0, 0, 5});
    const float near = Decibels(HearAnew(source));

    source.Owner().SetPosition({0, 0, 20});
    // The default rolloff goes by minDistance / distance: 5 / 20 is a quarter, or about -12 dB.
    EXPECT_NEAR(Decibels(HearAnew(source)), near - 12, 0.2f);
    source.rolloffMode = AudioRolloffMode::Linear;
    // Linear rolloff gives (35 - 20) / (35 - 5) = 0.5, or about -6 dB.
    EXPECT_NEAR(Decibels(HearAnew(source)), near - 6, 0.2f);

    ears.SetEulerAngles({0, -90, 0});
    const std::vector<float> onTheRight = HearAnew(source);
    EXPECT_GT(Decibels(onTheRight, Right), Decibels(onTheRight, Left) + 10);

    ears.SetEulerAngles(kZero);
    source.Owner().SetPosition({0, 0, 100});
    source.spatialBlend = 0.5f;
    // At 100 the sound is beyond maxDistance, so its placed half is silent and only the unplaced
    // half remains: 0.5, or -6 dB again.
    EXPECT_NEAR(Decibels(HearAnew(source)), near - 6, 0.2f);
}

TEST_F(Audio, AnApproachingSoundRisesInPitch) {
    Spawn(R"(object "Ears" { AudioListener {} })");
    AudioSource& source = Source(kTune, "spatialBlend = 1, dopplerLevel = 1, playOnAwake = true");
    for (int frame = 0; frame <= 60; ++frame) {
        // The source comes nearer at 49 units a second, from 100 to 51, so it never passes the
        // ears. With sound at 343 units a second, one second of frames plays 343 / 294, about 1.17
        // s, of the clip.
        source.Owner().SetPosition({0, 0, 100 - 49 * kFrame * static_cast<float>(frame)});
        Frames();
    }
    EXPECT_NEAR(source.Time(), 343.0f / (343 - 49), 0.01f);
}

TEST_F(Audio, StreamedMusicLoopsWithoutAGapAndOutlastsAStall) {
    StartAudio(AudioOutput::Loopback);
    AudioSource& music = Source(kTune, "loop = true");
    music.Play();
    const std::vector<float> opening = Hear(0.5f);

    music.SetTime(music.Clip()->Length() - 2);
    Hear(2);
    const std::vector<float> again = Hear(0.5f);
    std::vector<float> difference;
    // The first tenth is left out, because the opening began on a device that had not settled,
    // while the second pass came straight out of the loop.
    for (size_t i = opening.size() / 10; i < opening.size(); ++i) difference.push_back(opening[i] - again[i]);
    EXPECT_LT(Decibels(difference), Decibels(opening) - 30);

    // Five seconds are drawn with no frame between them to feed the stream. The position
    // afterwards, about 2.4, is 0.5 before the stall, 0.5 after it and only some 1.4 during it.
    RenderLoopback(5);
    EXPECT_GT(Decibels(Hear(0.5f)), -40);
    EXPECT_NEAR(music.Time(), 2.4f, 0.2f);
}

TEST_F(Audio, MusicKeepsItsChannelInARiot) {
    StartAudio(AudioOutput::Loopback);
    AudioSource& music = Source(kTune, R"(group = "BGM", volume = 0.01, playOnAwake = true)");
    for (int i = 0; i < 300; ++i) Source(kRoar, "playOnAwake = true");
    const std::vector<float> heard = Hear(0.3f);
    // The projection only picks the sample, which comes back with its sign, hence the outer abs.
    EXPECT_LE(std::abs(std::ranges::max(heard, {}, [](float sample) { return std::abs(sample); })), 1.01f);

    // Only a sound with a channel follows the device rather than the clock.
    RenderLoopback(0.5f);
    Frames();
    // 0.3 s heard and 0.5 s rendered make 0.8. By the clock, the single frame after Hear would
    // have brought it only to about 0.32.
    EXPECT_NEAR(music.Time(), 0.8f, 0.03f);
}

TEST_F(Audio, AnUnknownClipIsAContentError) {
    Source("sound/effects/nothing").Play();
    ExpectError("unknown sound \"sound/effects/nothing\"");
}

// In a process of its own, because the sound library picks its driver once.
TEST(AudioDeathTest, AMachineWithoutADeviceSaysSoInOneLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto launch = [] {
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        const World world(1);
        StartAudio(AudioOutput::Speakers);
        // Leaves without running destructors or exit handlers, so the pattern, anchored at both
        // ends, sees just the output up to here.
        std::_Exit(0);
    };
    EXPECT_EXIT(launch(), testing::ExitedWithCode(0), "^warning: No audio device: playing without sound\n$");
}

class Playing : public Audio, public testing::WithParamInterface<std::tuple<AudioOutput, std::string>> {};

TEST_P(Playing, PositionsMoveAlikeWithAndWithoutADevice) {
    constexpr float kSlack = 0.04f;
    StartAudio(std::get<AudioOutput>(GetParam()));
    AudioSource& source = Source(std::get<std::string>(GetParam()));
    // Game time stands still for the whole test, so positions have to advance without it.
    Time::SetScale(0);
    source.SetTime(0.5f);
    source.Play();
    Hear(0.3f);
    EXPECT_NEAR(source.Time(), 0.8f, kSlack);

    source.Pause();
    Hear(0.3f);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    source.pitch = 0;
    Hear(0.3f);
    source.pitch = 2;
    Hear(0.3f);
    // The pause and the pitch of 0 add nothing, and 0.3 s at pitch 2 adds 0.6 to 0.8.
    EXPECT_NEAR(source.Time(), 1.4f, kSlack);

    source.pitch = 1;
    source.loop = true;
    source.SetTime(source.Clip()->Length() - 0.1f);
    Hear(0.3f);
    EXPECT_NEAR(source.Time(), 0.2f, kSlack);

    source.loop = false;
    source.SetTime(source.Clip()->Length() - 0.1f);
    Hear(0.3f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);

    // At pitch 4 the two-second clip lasts 0.5 s, so it is still playing after 0.4 s and over
    // after 0.6 s.
    source.PlayOneShot(LoadAsset<AudioClip>(kRoar), 1, 4);
    Hear(0.4f);
    EXPECT_TRUE(source.IsPlaying());
    Hear(0.2f);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Audio, Playing,
                         testing::Combine(testing::Values(AudioOutput::Silent, AudioOutput::Loopback),
                                          testing::Values(std::string(kRoar), std::string(kTune))));

}  // namespace
