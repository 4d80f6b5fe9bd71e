#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"

namespace engine {

struct Playback;

/// `Logarithmic` halves with each doubling of distance; `Linear` reaches silence at `maxDistance`.
NAMED_ENUM(AudioRolloffMode, Logarithmic, Linear);

/// Plays its clip, and any number of one-shots over it, from its object's place. Sound follows real
/// time, whatever the time scale. Disabling the source stops everything, and a disabled one plays nothing.
class AudioSource final : public Component {
public:
    static void Describe(Fields<AudioSource>& f);

    const Asset<AudioClip>& Clip() const { return clip; }
    /// Another clip stops the one that is playing.
    void SetClip(const Asset<AudioClip>& value);

    /// Starts the clip anew: from its beginning, or from where `SetTime` has just put it.
    void Play();
    /// Plays over whatever else is playing. The scales multiply the source's volume and pitch.
    void PlayOneShot(const Asset<AudioClip>& shot, float volumeScale = 1, float pitchScale = 1);
    /// Ends the clip and the one-shots, and rewinds.
    void Stop();
    /// Holds the clip where it is.
    void Pause() { paused = true; }
    void UnPause() { paused = false; }
    bool IsPaused() const { return paused; }
    /// The clip, unless paused, or a one-shot.
    bool IsPlaying() const;

    /// Seconds into the clip.
    float Time() const;
    void SetTime(float seconds);

    /// The share of the volume that is left at `distance` metres, the spatial blend included.
    float Attenuation(float distance) const;

    // These may change at any time.
    float volume = 1;  // 0..1
    float pitch = 1;   // a factor on the speed; at 0 the sound stands still
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;  // each time the source is enabled
    MixerGroup group = MixerGroup::SE;
    float spatialBlend = 0;  // 0 is the same everywhere, 1 is wholly placed in the world
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 5;  // full volume up to here
    float maxDistance = 500;
    float dopplerLevel = 0;  // 1 is true to nature

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    bool IsClipRunning() const;

    Asset<AudioClip> clip;
    std::shared_ptr<Playback> playback;
    std::vector<std::shared_ptr<Playback>> oneShots;  // oldest first
    float startTime = 0;                              // where the next `Play` of a stopped clip begins
    bool paused = false;
};

}  // namespace engine
