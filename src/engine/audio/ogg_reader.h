#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stb_vorbis;

namespace engine {

/// Decodes an Ogg Vorbis file piece by piece. A frame is one sample of every channel.
class OggReader {
public:
    explicit OggReader(const std::string& file);

    /// False for a file that is missing, damaged or empty. Nothing else may be called then.
    bool IsOpen() const { return frames > 0; }
    int Channels() const { return channels; }
    int Rate() const { return rate; }
    int Frames() const { return frames; }

    void Seek(int frame);
    /// Interleaved samples: fewer than asked for at the end of the file, and none after it.
    std::vector<int16_t> Read(int frameCount);

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder;
    int channels = 0;
    int rate = 0;
    int frames = 0;
};

}  // namespace engine
