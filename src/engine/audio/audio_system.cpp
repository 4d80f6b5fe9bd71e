/*
 * Moves every playback on once a frame, works out its mix and shares the device's limited channels
 * among the loudest. `Begin` only puts a playback on the list, and the next `Update` starts it. A
 * playback without a channel runs on by the clock, so it can get one later at the right position.
 * The list doesn't keep playbacks alive; their sources do.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace engine {
namespace {

constexpr float kFaintestGain = 0.0005f;
constexpr float kHighestPitch = 10;
constexpr float kSpeedOfSound = 343;
// Anything faster is a cut of the camera or a teleport, not a movement.
constexpr float kFastestApproach = 120;

// A channel knows its own position and reports none once it has ended. Without one, the last
// update's pitch drives the position, which is why `Update` calls this only after a first mix.
void Advance(Playback& playback) {
    if (playback.channel) {
        const std::optional<double> position = playback.channel->Position();
        playback.position = position.value_or(0);
        playback.ended = !position;
        return;
    }
    playback.position += Time::RealDelta() * playback.mix.pitch;
    const double length = playback.clip->Length();
    if (playback.position < length) return;
    // A looping clip of 2 seconds at 2.3 goes on from 0.3. One without length ends even when
    // looping, which also spares `fmod` a zero divisor.
    playback.ended = !playback.mix.loop || length <= 0;
    playback.position = playback.ended ? 0 : std::fmod(playback.position, length);
}

// A positive gain means moving away and lowers the pitch: 34.3 metres a second at level 1 gives
// 343 / 377.3, about 0.91. The clamp keeps a high level from bringing the divisor near zero.
float DopplerShift(float metresGained, float level) {
    if (Time::RealDelta() <= 0) return 1;
    const float recession = metresGained / Time::RealDelta();
    if (std::abs(recession) > kFastestApproach) return 1;
    return kSpeedOfSound / (kSpeedOfSound + Clamp(recession * level, -kFastestApproach, kFastestApproach));
}

// A sound that stands still counts as silent, so a paused clip gives up its channel.
float Loudness(const Playback* playback) {
    return playback->mix.pitch > 0 ? playback->mix.gain : 0;
}

bool DeservesChannelMore(const Playback* a, const Playback* b) {
    const auto rank = [](const Playback* playback) {
        // Pairs compare their first part first, so audible music goes before any effect, however
        // loud.
        return std::pair(playback->source->group == MixerGroup::BGM, Loudness(playback));
    };
    return rank(a) > rank(b);
}

}  // namespace

void StartAudio(AudioOutput output) {
    AudioSystem& system = Service<AudioSystem>();
    system.device = AudioDevice::Open(output);
    if (!system.device && output != AudioOutput::Silent) LogWarning("No audio device: playing without sound");
}

std::vector<float> RenderLoopback(float seconds) {
    AudioDevice* device = Service<AudioSystem>().device.get();
    return device ? device->Render(seconds) : std::vector<float>();
}

AudioSystem::AudioSystem() {
    AddFrameHook(Phase::Effects, [this] { Update(); });
}

std::shared_ptr<Playback> AudioSystem::Begin(Playback playback) {
    auto begun = std::make_shared<Playback>(std::move(playback));
    playbacks.push_back(begun);
    return begun;
}

void AudioSystem::Update() {
    // `expired` is tested first, so `lock` isn't null here or in the loop below.
    std::erase_if(playbacks,
                  [](const auto& playback) { return playback.expired() || playback.lock()->ended; });
    std::vector<Playback*> running;
    for (const auto& entry : playbacks) {
        Playback& playback = *entry.lock();
        if (playback.begun) Advance(playback);
        if (playback.ended) {
            // The channel is freed at once, while the entry stays listed until the next update.
            playback.channel.reset();
            continue;
        }
        playback.begun = true;
        playback.mix = MixOf(playback);
        running.push_back(&playback);
    }
    if (device) ShareChannels(running);
}

ChannelMix AudioSystem::MixOf(Playback& playback) const {
    const AudioSource& source = *playback.source;
    const bool held = source.IsPaused() && !playback.isOneShot;
    const float ownGain = source.mute ? 0 : Clamp01(source.volume) * playback.volumeScale;
    ChannelMix mix{.gain = ownGain * Service<AudioMixer>().Gain(source.group) * volume,
                   .pitch = held ? 0 : Clamp(source.pitch * playback.pitchScale, 0, kHighestPitch),
                   .loop = source.loop && !playback.isOneShot};
    if (source.spatialBlend > 0 && !listeners.empty()) Place(playback, mix);
    return mix;
}

void AudioSystem::Place(Playback& playback, ChannelMix& mix) const {
    const AudioSource& source = *playback.source;
    const Object& ears = listeners.back()->Owner();
    const Vec3 offset = source.Owner().Position() - ears.Position();
    const float distance = Length(offset);
    const float blend = Clamp01(source.spatialBlend);

    mix.gain *= source.Attenuation(distance);
    mix.pan = Clamp(Dot(Normalized(offset), ears.Right()), -1, 1) * blend;
    // On the first placing there is no earlier distance, so the gain is 0 and the pitch unchanged.
    mix.pitch *= DopplerShift(distance - playback.distance.value_or(distance), source.dopplerLevel * blend);
    playback.distance = distance;
}

void AudioSystem::ShareChannels(std::vector<Playback*>& running) {
    // Both steps are stable, so equally loud sounds keep their order and don't trade channels from
    // frame to frame.
    const auto unheard = std::stable_partition(
        running.begin(), running.end(), [](const Playback* each) { return Loudness(each) >= kFaintestGain; });
    std::stable_sort(running.begin(), unheard, DeservesChannelMore);
    const size_t heard = std::min<size_t>(unheard - running.begin(), AudioDevice::kMostChannels);

    // Losers let go before winners open theirs, so the count never passes `kMostChannels`.
    for (Playback* playback : std::span(running).subspan(heard)) playback->channel.reset();
    for (Playback* playback : std::span(running).first(heard)) {
        // If opening fails, the playback goes on by the clock and this is tried again in the next
        // update.
        if (!playback->channel) playback->channel = device->OpenChannel(*playback->clip, playback->position);
        if (playback->channel) playback->channel->Play(playback->mix);
    }
}

}  // namespace engine
