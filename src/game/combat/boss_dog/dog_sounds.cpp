/*
 * Registers the dog's voice player and exposes its clips, its source and its play action by name.
 */
#include "game/combat/boss_dog/dog_sounds.h"

#include "engine/content/describe.h"

namespace game {

REGISTER_TYPE(DogSounds);

void DogSounds::Describe(Fields<DogSounds>& f) {
    f.Required("DogVoices", &DogSounds::DogVoices);
    f.Required("audioSource", &DogSounds::audioSource);
    f.Action("_DogVoicePlay", &DogSounds::_DogVoicePlay);
}

}  // namespace game
