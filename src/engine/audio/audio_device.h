#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/channel.h"

namespace engine {

class AudioClip;

/// The open sound device and the clips it holds. It must outlive its channels.
class AudioDevice {
public:
    static constexpr size_t kMostChannels = 48;

    /// Null when there is no such device.
    static std::unique_ptr<AudioDevice> Open(AudioOutput output);
    AudioDevice(ALCdevice* device, ALCcontext* context);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Null when the clip's file has become unreadable.
    std::unique_ptr<Channel> OpenChannel(const AudioClip& clip, double startSeconds);
    /// Mixes the next stretch of a loopback device.
    std::vector<float> Render(float seconds);

private:
    ALCdevice* device;
    ALCcontext* context;
    std::map<std::string, SampleBuffer> buffers;  // by file
};

}  // namespace engine
