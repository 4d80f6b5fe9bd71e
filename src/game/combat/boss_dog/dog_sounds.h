/*
 * Plays one of a list of voices by index; an index outside the list makes at() throw.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "game/game.h"

namespace game {

class DogSounds : public Behaviour {
public:
    static void Describe(Fields<DogSounds>& f);

    void _DogVoicePlay(int index) const { audioSource->PlayOneShot(DogVoices.at(index)); }

private:
    std::vector<Asset<AudioClip>> DogVoices;
    Ref<AudioSource> audioSource;
};

}  // namespace game
