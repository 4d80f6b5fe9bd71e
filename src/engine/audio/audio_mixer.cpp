/*
 * Adds decibels, then converts: Master at -6 and SE at -14 make -20, a factor of 0.1.
 */
#include "engine/audio/audio_mixer.h"

#include <cmath>

namespace engine {

float AudioMixer::Gain(MixerGroup group) const {
    const float decibels = Level(MixerGroup::Master) + (group == MixerGroup::Master ? 0 : Level(group));
    return decibels <= kSilence ? 0 : std::pow(10.0f, decibels / 20);
}

}  // namespace engine
