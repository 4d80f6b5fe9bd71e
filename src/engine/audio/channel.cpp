/*
 * Sounds clips on OpenAL sources. Play sets gain, pitch and place from the mix, then calls
 * KeepPlaying, which starts a buffered clip once or refills a stream's queue. A stream's buffers
 * circulate: played ones are reclaimed, filled from the reader and queued again, while queueStart
 * and queuedFrames keep count for Position.
 */
#include "engine/audio/channel.h"

#include <cmath>
#include <numeric>

namespace engine {
namespace {

void Upload(ALuint buffer, const OggReader& reader, const std::vector<int16_t>& samples) {
    const ALenum format = reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)),
                 reader.Rate());
}

}  // namespace

Channel::Channel() {
    alGenSources(1, &source);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
}

Channel::~Channel() {
    alDeleteSources(1, &source);
}

// Needs a pan within -1 to 1, or the root is not a number. A pan of 0.6 gives z -0.8, one unit
// from the listener as for other pans, so panning does not alter the distance.
void Channel::Play(const ChannelMix& mix) {
    alSourcef(source, AL_GAIN, mix.gain);
    alSourcef(source, AL_PITCH, mix.pitch);
    // On the half circle in front of the listener, who faces the device's -Z.
    alSource3f(source, AL_POSITION, mix.pan, 0, -std::sqrt(1 - mix.pan * mix.pan));
    KeepPlaying(mix.loop);
}

ALint Channel::Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

SampleBuffer::SampleBuffer(OggReader reader) {
    alGenBuffers(1, &id);
    if (reader.IsOpen()) Upload(id, reader, reader.Read(reader.Frames()));
}

SampleBuffer::~SampleBuffer() {
    alDeleteBuffers(1, &id);
}

BufferChannel::BufferChannel(const SampleBuffer& buffer, double startSeconds) {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer.Id()));
    alSourcef(source, AL_SEC_OFFSET, static_cast<float>(startSeconds));
}

std::optional<double> BufferChannel::Position() const {
    // Asked in this order because a source that has just stopped reports its start.
    float seconds = 0;
    alGetSourcef(source, AL_SEC_OFFSET, &seconds);
    if (Query(AL_SOURCE_STATE) != AL_PLAYING) return std::nullopt;
    return seconds;
}

void BufferChannel::KeepPlaying(bool loop) {
    alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // A source that has run out is not started again, so Position can report its end.
    if (Query(AL_SOURCE_STATE) == AL_INITIAL) alSourcePlay(source);
}

StreamChannel::StreamChannel(OggReader opened, double startSeconds)
    : reader(std::move(opened)), queueStart(static_cast<int64_t>(startSeconds * reader.Rate())) {
    alGenBuffers(kChunks, chunks.data());
    reader.Seek(static_cast<int>(queueStart));
}

StreamChannel::~StreamChannel() {
    // OpenAL does not delete buffers still queued on a source, and the base destructor deletes the
    // source only later.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alDeleteBuffers(kChunks, chunks.data());
}

std::optional<double> StreamChannel::Position() const {
    int offset = Query(AL_SAMPLE_OFFSET);
    if (Query(AL_SOURCE_STATE) != AL_PLAYING) {
        if (exhausted) return std::nullopt;
        // Stopped but not exhausted: the queue ran dry, so all of it has been heard.
        offset = std::accumulate(queuedFrames.begin(), queuedFrames.end(), 0);
    }
    // In a loop queueStart outgrows the clip: with 100000 frames, 98304 plus an offset of 5000 is
    // frame 3304 of the next pass.
    return static_cast<double>((queueStart + offset) % reader.Frames()) / reader.Rate();
}

void StreamChannel::KeepPlaying(bool loop) {
    // A very long frame drains the queue and stops the source; it then carries on where it was.
    const bool stopped = Query(AL_SOURCE_STATE) != AL_PLAYING;
    // Comes before the refill, since a restarted source plays its queue from the front and would
    // repeat old chunks.
    ReclaimPlayedChunks();
    while (!exhausted && queuedFrames.size() < kChunks) exhausted = !QueueChunk(loop);
    if (stopped && !queuedFrames.empty()) alSourcePlay(source);
}

void StreamChannel::ReclaimPlayedChunks() {
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint chunk = 0;
        alSourceUnqueueBuffers(source, 1, &chunk);
        queueStart += queuedFrames.front();
        queuedFrames.pop_front();
    }
}

bool StreamChannel::QueueChunk(bool loop) {
    std::vector<int16_t> samples = reader.Read(kChunkFrames);
    if (samples.empty() && loop) {
        reader.Seek(0);
        samples = reader.Read(kChunkFrames);
    }
    if (samples.empty()) return false;

    // Chunks are reclaimed in the order they were queued and at most kChunks are out, so the next
    // in the ring is free.
    const ALuint chunk = chunks[nextChunk++ % kChunks];
    Upload(chunk, reader, samples);
    alSourceQueueBuffers(source, 1, &chunk);
    queuedFrames.push_back(static_cast<int>(samples.size()) / reader.Channels());
    return true;
}

}  // namespace engine
