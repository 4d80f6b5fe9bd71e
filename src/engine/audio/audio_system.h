#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

namespace engine {

/// One playing of one clip, owned by its source. It has a channel only while it can be heard; without
/// one it keeps its place by the clock.
struct Playback {
    AudioSource* source = nullptr;
    Asset<AudioClip> clip;
    bool isOneShot = false;
    float volumeScale = 1;
    float pitchScale = 1;
    double position = 0;  // seconds

    bool begun = false;  // it has been through a frame
    bool ended = false;
    std::optional<float> distance{};  // to the listener, last frame
    ChannelMix mix{};
    std::unique_ptr<Channel> channel{};
};

/// Once a frame, moves every playback on and gives the device's channels to the loudest.
class AudioSystem {
public:
    AudioSystem();

    /// It plays until it ends or the caller lets go of it.
    std::shared_ptr<Playback> Begin(Playback playback);

    std::unique_ptr<AudioDevice> device;  // null in a silent run
    std::vector<Ref<AudioListener>> listeners;
    float volume = 1;

private:
    void Update();
    ChannelMix MixOf(Playback& playback) const;
    void Place(Playback& playback, ChannelMix& mix) const;
    void ShareChannels(std::vector<Playback*>& running);

    std::vector<std::weak_ptr<Playback>> playbacks;
};

}  // namespace engine
