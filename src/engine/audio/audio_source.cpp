/*
 * Starts, stops and reports the sounds of one source. Each sound is a `Playback` that the source
 * owns and the audio system merely watches, so dropping the pointer is what ends it. Calls here
 * only set up state; the system's next update makes it heard.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/content/describe.h"
#include "engine/core/service.h"

namespace engine {
namespace {

// A 25th one-shot pushes out the oldest.
constexpr size_t kMostOneShots = 24;
// Keeps the logarithmic roll-off from dividing by zero when `minDistance` and the distance are
// both 0.
constexpr float kNearestDistance = 0.01f;

bool HasEnded(const std::shared_ptr<Playback>& playback) {
    return !playback || playback->ended;
}

}  // namespace

REGISTER_TYPE(AudioSource);

void AudioSource::Describe(Fields<AudioSource>& f) {
    f.Property("clip", &AudioSource::Clip, &AudioSource::SetClip);
    f.Field("volume", &AudioSource::volume);
    f.Field("pitch", &AudioSource::pitch);
    f.Field("loop", &AudioSource::loop);
    f.Field("mute", &AudioSource::mute);
    f.Field("playOnAwake", &AudioSource::playOnAwake);
    f.Field("group", &AudioSource::group);
    f.Field("spatialBlend", &AudioSource::spatialBlend);
    f.Field("rolloffMode", &AudioSource::rolloffMode);
    f.Field("minDistance", &AudioSource::minDistance);
    f.Field("maxDistance", &AudioSource::maxDistance);
    f.Field("dopplerLevel", &AudioSource::dopplerLevel);
    f.Watch("isPlaying", &AudioSource::IsPlaying);
    f.Watch("time", &AudioSource::Time);
    f.Action("Play", &AudioSource::Play);
    f.Action("Stop", &AudioSource::Stop);
    f.Action("Pause", &AudioSource::Pause);
    f.Action("UnPause", &AudioSource::UnPause);
    f.Action("SetTime", &AudioSource::SetTime);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::SetClip(const Asset<AudioClip>& value) {
    if (clip == value) return;
    clip = value;
    playback.reset();
    startTime = 0;
}

void AudioSource::Play() {
    if (!clip || !IsLive()) return;
    // A clip that is already under way restarts at 0. One that `SetTime` has just replaced hasn't
    // begun, so `Time` still gives the chosen position; for a stopped clip it gives `startTime`.
    const float from = IsClipRunning() && playback->begun ? 0 : Time();
    playback = Service<AudioSystem>().Begin({.source = this, .clip = clip, .position = from});
    startTime = 0;
    paused = false;
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& shot, float volumeScale, float pitchScale) {
    if (!shot || !IsLive()) return;
    // Finished shots go first, so that they don't count towards the limit.
    std::erase_if(oneShots, HasEnded);
    if (oneShots.size() == kMostOneShots) oneShots.erase(oneShots.begin());
    oneShots.push_back(Service<AudioSystem>().Begin({.source = this,
                                                     .clip = shot,
                                                     .isOneShot = true,
                                                     .volumeScale = volumeScale,
                                                     .pitchScale = pitchScale}));
}

void AudioSource::Stop() {
    playback.reset();
    oneShots.clear();
    startTime = 0;
    paused = false;
}

bool AudioSource::IsClipRunning() const {
    return !HasEnded(playback);
}

bool AudioSource::IsPlaying() const {
    // Pausing holds the clip alone, so a running one-shot still counts.
    return (IsClipRunning() && !paused) || !std::all_of(oneShots.begin(), oneShots.end(), HasEnded);
}

float AudioSource::Time() const {
    return IsClipRunning() ? static_cast<float>(playback->position) : startTime;
}

void AudioSource::SetTime(float seconds) {
    if (!clip) return;
    const float time = Clamp(seconds, 0, clip->Length());
    if (!IsClipRunning()) {
        startTime = time;
        return;
    }
    // A channel takes its position only when it is opened, so a jump needs a new playback.
    // `paused` is left as it was.
    playback = Service<AudioSystem>().Begin({.source = this, .clip = clip, .position = time});
}

float AudioSource::Attenuation(float distance) const {
    const float nearest = std::max(minDistance, kNearestDistance);
    const float placed = rolloffMode == AudioRolloffMode::Linear
                             ? 1 - InverseLerp(minDistance, maxDistance, distance)
                             : nearest / std::max(std::min(distance, maxDistance), nearest);
    return Lerp(1, placed, spatialBlend);
}

}  // namespace engine
