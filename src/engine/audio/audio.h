#pragma once

#include <vector>

namespace engine {

enum class AudioOutput {
    Speakers,
    /// Nothing is heard, and play positions follow real time. A run is like this until it says otherwise.
    Silent,
    /// The mix is fetched with `RenderLoopback`.
    Loopback,
};

inline constexpr int kLoopbackRate = 44100;

/// Once, as a run begins. Without a device it logs one line and the run stays silent.
void StartAudio(AudioOutput output);

/// The next `seconds` of the mix as left and right samples in turn. Only for `AudioOutput::Loopback`.
std::vector<float> RenderLoopback(float seconds);

}  // namespace engine
