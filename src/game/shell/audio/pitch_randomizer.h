#pragma once

#include "engine/audio/audio_source.h"
#include "game/game.h"

namespace game {

/// Plays on an audio source, a little higher or lower each time.
class PitchRandomizer : public Behaviour {
public:
    static void Describe(Fields<PitchRandomizer>& f);

    void Randomize();
    void Play();
    /// As a one-shot.
    void Play(const Asset<AudioClip>& clip);

private:
    void Start() override;

    float randomPercent = 10;
    Ref<AudioSource> audioSource;  // the one on this object unless set
    bool playOnAwake = false;
};

}  // namespace game
