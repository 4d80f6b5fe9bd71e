#pragma once

#include <array>

#include "engine/core/named_enum.h"

namespace engine {

/// Music, sound effects and the sound effects of cut-scenes, all three feeding `Master`.
NAMED_ENUM(MixerGroup, Master, BGM, SE, SE_Timeline);

/// The levels of the groups, in decibels: `Service<AudioMixer>()`.
class AudioMixer {
public:
    /// At this level or below, a group is not heard at all.
    static constexpr float kSilence = -80;

    float Level(MixerGroup group) const { return levels.at(static_cast<size_t>(group)); }
    void SetLevel(MixerGroup group, float decibels) { levels.at(static_cast<size_t>(group)) = decibels; }
    /// The factor on a sound of that group, with the master's level in it.
    float Gain(MixerGroup group) const;

private:
    std::array<float, 4> levels{};
};

}  // namespace engine
