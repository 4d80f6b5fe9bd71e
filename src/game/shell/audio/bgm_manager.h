#pragma once

#include "engine/audio/audio_source.h"
#include "game/city/disaster_level.h"
#include "game/shell/singletons/scene_singleton.h"
#include "kits/tween/tween.h"

namespace game {

struct BGM;

/// Owns a scene's one music source, which is on the same object, and decides what it plays. Without a
/// manager its static operations do nothing.
class BGMManager : public SceneSingleton<BGMManager> {
public:
    static constexpr float audioVolumeSilent = 0.03f;

    static void Describe(Fields<BGMManager>& f);
    /// The music set of the effect table.
    static const game::BGM& BGM();

    /// Plays from `time` seconds at the base volume, unless that clip is playing already.
    static void PlayBGM(const Asset<AudioClip>& clip, float time);
    /// The music of a disaster level; for E that is the scene's normal music.
    static void PlayBGM(DisasterLevel disasterLevel);
    /// Makes the city's own music the normal music.
    static void InitBGM_Normal();

    static void PlayBGM_Title();
    static void PlayBGM_WARP();
    static void PlayBGM_KOALA();
    static void PlayBGM_KOALA_DIED();
    static void PlayBGM_BossDog();
    static void PlayBGM_BossDeer();
    /// Carries on from the position of the clip before, except for the credits.
    static void PlayBGM_BossDeer2(bool isCredit);
    /// From the end of the entrance, for a cut-scene that was skipped.
    static void PlayBGM_BossDeer_Skip();
    /// Which music that is depends on the scene.
    static void PlayBGM_Credits();

    // The jukebox and the extra battles stand in for the normal music while they last.
    static void PlayJuke();
    static void StopJuke();
    static void PlayDLC(bool isBoth, bool sameTime);
    static void StopDLC();
    static bool IsNormalBGM_DLC();

    /// Only pauses: `ResumeBGM` carries on from there.
    static void StopBGM();
    static void ResumeBGM();
    static void DeleteBGM();
    /// The music gives way to the sound of the creature's death.
    static void PlayInDead();

    /// Fades over `fadeTime` of game time, unless the music is of a kind that keeps its volume.
    void ChangeBGMVolume(float volume);
    void ChangeBGMVolume_Silent() { ChangeBGMVolume(audioVolumeSilent); }
    void ChangeBGMVolume_Original();
    /// Fades out on real time.
    static void ChangeBGMVolume_Zero();
    /// The normal music, a boss's or an extra battle's is on.
    bool IsOriginalVolume() const;

    /// Raised each time `PlayBGM` starts a clip.
    Event<> BGMChanged;

private:
    void Awake() override;
    void Restart(const Asset<AudioClip>& clip, float time);
    bool Holds(const Asset<AudioClip>& clip) const { return _audioSource->Clip() == clip; }
    TweenHandle FadeTo(float volume, float seconds);

    float fadeTime = 1;             // seconds
    float audioVolumeOriginal = 1;  // the base volume: the source's own, as content set it
    Ref<AudioSource> _audioSource;
    Asset<AudioClip> BGM_Normal;
    TweenHandle fade;
};

}  // namespace game
