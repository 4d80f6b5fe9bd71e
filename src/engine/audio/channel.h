#pragma once

#include <AL/al.h>

#include <array>
#include <deque>
#include <optional>

#include "engine/audio/ogg_reader.h"

namespace engine {

/// How a sound is to be heard at this moment.
struct ChannelMix {
    float gain = 1;
    float pitch = 1;
    float pan = 0;  // -1 is left, 1 is right
    bool loop = false;
};

/// One of the device's voices, sounding one clip for as long as this lives.
class Channel {
public:
    Channel();
    virtual ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    /// Called every frame; the first call starts the sound.
    void Play(const ChannelMix& mix);
    /// Seconds into the clip, or nothing once it has run out.
    virtual std::optional<double> Position() const = 0;

protected:
    virtual void KeepPlaying(bool loop) = 0;
    ALint Query(ALenum property) const;

    ALuint source = 0;
};

/// A whole clip, decoded and handed to the device.
class SampleBuffer {
public:
    explicit SampleBuffer(OggReader reader);
    ~SampleBuffer();
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;

    ALuint Id() const { return id; }

private:
    ALuint id = 0;
};

/// Plays a short clip. The buffer must outlive the channel.
class BufferChannel final : public Channel {
public:
    BufferChannel(const SampleBuffer& buffer, double startSeconds);

    std::optional<double> Position() const override;

private:
    void KeepPlaying(bool loop) override;
};

/// Plays a long clip, decoding it a little ahead of the device.
class StreamChannel final : public Channel {
public:
    StreamChannel(OggReader opened, double startSeconds);
    ~StreamChannel() override;

    std::optional<double> Position() const override;

private:
    // A second and a half in all, which outlasts the frame in which a scene is built.
    static constexpr int kChunks = 8;
    static constexpr int kChunkFrames = 8192;

    void KeepPlaying(bool loop) override;
    void ReclaimPlayedChunks();
    bool QueueChunk(bool loop);

    OggReader reader;
    std::array<ALuint, kChunks> chunks{};
    std::deque<int> queuedFrames;  // the length of each chunk on the device, oldest first
    size_t nextChunk = 0;
    int64_t queueStart = 0;  // the frame at which the oldest of them begins
    bool exhausted = false;
};

}  // namespace engine
