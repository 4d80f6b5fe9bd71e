#pragma once

#include "engine/audio/audio_source.h"
#include "game/shell/audio/sfx.h"
#include "game/shell/singletons/scene_singleton.h"

namespace game {

/// A sound effect given by its position in the sound list (an `Sfx`) or as a clip. A position outside
/// the list is no sound.
struct SoundChoice {
    SoundChoice(int index);
    SoundChoice(Asset<AudioClip> clip) : clip(std::move(clip)) {}

    Asset<AudioClip> clip;
};

/// Plays the short sounds and sets the mixer's levels. Without a manager its operations do nothing.
class SoundManager : public SceneSingleton<SoundManager> {
public:
    // Decibels for the volumes 0 and 1.
    static constexpr float Volume_MIN = -20;
    static constexpr float Volume_MAX = 0;

    static void Describe(Fields<SoundManager>& f);

    /// A sound at the origin has no place and plays on the shared source; any other takes a pooled one.
    static void PlaySound(const SoundChoice& sound, float pitch = 1, Vec3 position = kZero);
    static void PlaySound_PitchRandom(const SoundChoice& sound, float randomPercent, Vec3 position = kZero);
    static void PlaySound_OneShot(const Asset<AudioClip>& clip) { PlaySound(clip); }
    // The same, more quietly.
    static void PlaySound_Soft(const SoundChoice& sound, float pitch = 1, Vec3 position = kZero);
    static void PlaySound_PitchRandom_Soft(const SoundChoice& sound, float randomPercent,
                                           Vec3 position = kZero);
    static void PlaySound_OneShot_Soft(const Asset<AudioClip>& clip) { PlaySound_Soft(clip); }

    /// Routes the source to the sound-effect group.
    static void SetAudioMixer(AudioSource& source);
    /// Sets the group of that name from a volume of 0 to 1. The lowest tenth is silence.
    static void VolumeChange(const std::string& soundName, float volume);
    /// Mutes everything until the next scene has replaced this one. It needs no manager.
    static void SceneLoadStart();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void Play(AudioSource& shared, const Asset<AudioClip>& clip, float pitch, Vec3 position);
    AudioSource& TakePooledSource();
    void ReturnFinishedSources();

    int objectPoolLength = 20;
    float soundDistance = 7;  // metres within which a pooled source is at full volume
    MixerGroup audioMixer_SE = MixerGroup::SE;
    float Volume = 1;                    // decibels of the group "SE" outside a pause
    std::vector<Ref<AudioSource>> pool;  // the one taken longest ago comes first
    Ref<AudioSource> pool_OneShot;
    Ref<AudioSource> pool_OneShot_Soft;
    float spatialBlend = 0.5f;
    float lastTimeScale = 1;
};

/// 1, give or take `percent` hundredths.
float RandomPitch(float percent);

}  // namespace game
