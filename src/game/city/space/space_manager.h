#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/shell/singletons/scene_singleton.h"

namespace engine {
class TimelineDirector;
class UIBar;
class UIRepeatedImage;
}  // namespace engine

namespace game {

class PitchRandomizer;

/// Runs the last battle, which is one long timeline and is won by outlasting it. Each death earns a heart
/// for the next attempt, and enough of them skip waves. Without a manager, the static calls do nothing.
class SpaceManager : public SceneSingleton<SpaceManager> {
public:
    /// More hearts than these skip the first wave, and then the second too.
    static constexpr int SkipWave1Count = 3;
    static constexpr int SkipWave2Count = 9;

    static void Describe(Fields<SpaceManager>& f);

    /// The hearts of the next attempt.
    static int SpaceLoseCount();
    static bool IsWave1Skip() { return SpaceLoseCount() > SkipWave1Count; }

    /// A menu or a panel has opened or closed.
    static void DoMenu(bool open);
    static void YouDieVoicePlay();
    static void YouDamagedVoicePlay();

    void StartBattle();
    /// The creature has died.
    void Dead();

    bool CantSkip = false;  // the cut-scene at the end

private:
    using Voice = Asset<AudioClip>;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    Routine SkipWaves();
    void ChooseVoices();
    void PlayOneOf(const std::vector<Voice>& voices) const;
    // This runs inside the director's own update, so it leaves the rest to the next frame.
    void FinishBattle(Ref<TimelineDirector> director);
    void FinishBattle_2();

    Ref<TimelineDirector> battleTimeline;
    double battleTimelineDuration = 0;
    Ref<UIBar> bar;
    Ref<PitchRandomizer> audio;
    int currentTime = 0;  // in the bar's units
    float wave2Time = 0;  // in frames of the timeline
    float wave3Time = 0;
    std::vector<Voice> Voices;
    std::vector<Voice> Voices_Damaged;
    Ref<UIRepeatedImage> repeated;
    int hCount = 1;  // the hearts of this attempt
    bool playedPlayable = false;
    Ref<Object> wave1;
    Ref<Object> wave2;
    int hpMaxValue = 0;
    bool isDead = false;
};

}  // namespace game
