/*
 * Keeps the enabled listeners in the audio system's list, and the overall volume beside it.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/content/describe.h"
#include "engine/core/service.h"

namespace engine {

REGISTER_TYPE(AudioListener);

void AudioListener::Describe(Fields<AudioListener>& f) {
    f.Watch("volume", [](const AudioListener&) { return Volume(); });
}

float AudioListener::Volume() {
    return Service<AudioSystem>().volume;
}

void AudioListener::SetVolume(float volume) {
    Service<AudioSystem>().volume = Clamp01(volume);
}

void AudioListener::OnEnable() {
    Service<AudioSystem>().listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    // The entry may sit anywhere in the list. If it was the last, the listener enabled before it
    // becomes the ears again.
    std::erase(Service<AudioSystem>().listeners, Ref<AudioListener>(this));
}

}  // namespace engine
