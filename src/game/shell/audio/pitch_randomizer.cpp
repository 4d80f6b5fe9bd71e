/*
 * Gives an audio source a new random pitch before each sound it plays; Randomize also finds the
 * source, so it has to run before anything uses it.
 */
#include "game/shell/audio/pitch_randomizer.h"

#include "engine/content/describe.h"
#include "game/shell/audio/sound_manager.h"

namespace game {

REGISTER_TYPE(PitchRandomizer);

void PitchRandomizer::Describe(Fields<PitchRandomizer>& f) {
    f.Field("randomPercent", &PitchRandomizer::randomPercent);
    f.Field("audioSource", &PitchRandomizer::audioSource);
    f.Field("playOnAwake", &PitchRandomizer::playOnAwake);
    f.Action("Randomize", &PitchRandomizer::Randomize);
    f.Action("Play", static_cast<void (PitchRandomizer::*)()>(&PitchRandomizer::Play));
}

void PitchRandomizer::Start() {
    Randomize();
    // The source is already found and pitched by now, so the first sound varies too.
    if (playOnAwake) audioSource->Play();
}

void PitchRandomizer::Randomize() {
    // Here rather than in `Start`, so that something just spawned can sound at once.
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    audioSource->pitch = RandomPitch(randomPercent);
}

void PitchRandomizer::Play() {
    Randomize();
    audioSource->Play();
}

void PitchRandomizer::Play(const Asset<AudioClip>& clip) {
    Randomize();
    // The pitch is set on the source, not the clip, and the source keeps its own clip for the
    // other Play.
    audioSource->PlayOneShot(clip);
}

}  // namespace game
