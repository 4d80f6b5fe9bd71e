/*
 * Wraps an stb_vorbis decoder, whose read position Seek and Read share; if the file does not open,
 * the counts stay zero, which is what IsOpen tests.
 */
#include "engine/audio/ogg_reader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>

namespace engine {

OggReader::OggReader(const std::string& file)
    : decoder(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr), &stb_vorbis_close) {
    if (!decoder) return;
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    // Files with more than two channels are read as stereo.
    channels = std::min(info.channels, 2);
    rate = static_cast<int>(info.sample_rate);
    frames = static_cast<int>(stb_vorbis_stream_length_in_samples(decoder.get()));
}

void OggReader::Seek(int frame) {
    stb_vorbis_seek(decoder.get(), std::clamp(frame, 0, frames - 1));
}

std::vector<int16_t> OggReader::Read(int frameCount) {
    std::vector<int16_t> samples(static_cast<size_t>(frameCount) * channels);
    const int read = stb_vorbis_get_samples_short_interleaved(decoder.get(), channels, samples.data(),
                                                              static_cast<int>(samples.size()));
    // The decoder takes its limit in single samples but returns frames, so 100 stereo frames leave
    // 200 samples.
    samples.resize(static_cast<size_t>(read) * channels);
    return samples;
}

}  // namespace engine
