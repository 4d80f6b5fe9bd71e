#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>

#include "engine/audio/audio_clip.h"

namespace engine {
namespace {

constexpr float kStreamedFromSeconds = 10;

/// Discards standard error while it lives: a sound driver that finds no card says so a dozen times.
class QuietDrivers {
public:
    QuietDrivers() {
        if (saved >= 0 && sink >= 0) dup2(sink, STDERR_FILENO);
    }
    ~QuietDrivers() {
        dup2(saved, STDERR_FILENO);
        close(saved);
        close(sink);
    }
    QuietDrivers(const QuietDrivers&) = delete;

private:
    int saved = dup(STDERR_FILENO);
    int sink = open("/dev/null", O_WRONLY);
};

std::vector<ALCint> ContextAttributes(AudioOutput output) {
    // A riot adds up to far more than full scale, and should be squeezed rather than clipped.
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (output == AudioOutput::Loopback) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
    }
    attributes.push_back(0);
    return attributes;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioOutput output) {
    if (output == AudioOutput::Silent) return nullptr;
    const QuietDrivers quiet;
    ALCdevice* device =
        output == AudioOutput::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, ContextAttributes(output).data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<AudioDevice>(device, context);
}

AudioDevice::AudioDevice(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
    alcMakeContextCurrent(context);
    // Sources blend between flat and spatial sound, which the device cannot, so they bring their own
    // roll-off.
    alDistanceModel(AL_NONE);
}

AudioDevice::~AudioDevice() {
    buffers.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

std::unique_ptr<Channel> AudioDevice::OpenChannel(const AudioClip& clip, double startSeconds) {
    if (clip.Length() >= kStreamedFromSeconds) {
        OggReader reader(clip.File());
        return reader.IsOpen() ? std::make_unique<StreamChannel>(std::move(reader), startSeconds) : nullptr;
    }
    auto buffer = buffers.find(clip.File());
    if (buffer == buffers.end()) buffer = buffers.try_emplace(clip.File(), OggReader(clip.File())).first;
    return std::make_unique<BufferChannel>(buffer->second, startSeconds);
}

std::vector<float> AudioDevice::Render(float seconds) {
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * kLoopbackRate));
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    alcRenderSamplesSOFT(device, samples.data(), frames);
    return samples;
}

}  // namespace engine
