/*
 * Entering an animator state finds or adds an audio source on the animator's object and can play a
 * random clip at once. Later updates can play one more clip after a set normalised time. Entry has
 * to come first, because it supplies the source that updates use and rearms the timed sound.
 */
#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "game/shell/audio/sound_manager.h"

namespace game {

/// Plays one of its sounds as a state begins, or part of the way through it.
class SoundBehavior : public StateBehaviour {
public:
    static void Describe(Fields<SoundBehavior>& f) {
        f.Required("sounds", &SoundBehavior::sounds);
        f.Field("pitch", &SoundBehavior::pitch);
        f.Field("volume", &SoundBehavior::volume);
        f.Field("playOnEnter", &SoundBehavior::playOnEnter);
        f.Field("playOnTime", &SoundBehavior::playOnTime);
        f.Field("NormalizedTime", &SoundBehavior::NormalizedTime);
    }

    void OnStateEnter(Animator& animator, const StateInfo&, int) override {
        source = animator.GetComponent<AudioSource>();
        if (!source) {
            source = animator.Owner().AddComponent<AudioSource>();
            source->spatialBlend = 1;
        }
        SoundManager::SetAudioMixer(*source);
        playedOnTime = false;
        if (playOnEnter) Play();
    }

    void OnStateUpdate(Animator& animator, const StateInfo& state, int layer) override {
        // Normalised time stays past the mark once it gets there, so the flag is what limits this
        // to one play per entry.
        if (!playOnTime || playedOnTime || state.normalizedTime <= NormalizedTime) return;
        // A transition or a busy source only delays the sound, since the flag is still unset and
        // the next update tries again.
        if (animator.IsInTransition(layer) || source->IsPlaying()) return;
        playedOnTime = true;
        Play();
    }

private:
    void Play() {
        if (!sounds.empty()) source->PlayOneShot(Random().Pick(sounds), volume, pitch);
    }

    std::vector<Asset<AudioClip>> sounds;
    float pitch = 1;
    float volume = 1;
    bool playOnEnter = true;
    bool playOnTime = false;
    float NormalizedTime = 0.5f;

    Ref<AudioSource> source;
    bool playedOnTime = false;
};

REGISTER_TYPE(SoundBehavior);

}  // namespace game
