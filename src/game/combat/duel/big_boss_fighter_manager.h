#pragma once

#include <array>

#include "game/combat/duel/big_boss_fighter.h"
#include "game/shell/singletons/scene_singleton.h"

namespace engine {
class AudioClip;
class ImpulseSource;
class TimelineDirector;
}  // namespace engine

namespace game {

class PitchRandomizer;
class SelectableButtonParent;
class UIAnimation;

/// Runs the command duel: its cut-scenes, the player's input, the boss's answers and the final choice.
class BigBossFighterManager : public SceneSingleton<BigBossFighterManager> {
public:
    static void Describe(Fields<BigBossFighterManager>& f);

    /// 0 is left, 1 right and 2 up, in the order of `BossCommandType`.
    void CommandInput(int index);
    /// The blow of that side lands now.
    void AttackCheck(bool isPlayer, bool isStrong);
    /// The first loss ends the duel.
    void Lose(bool isPlayer);
    void PlaySoundDog(int index);
    void SetHP(int value);
    /// The percentage of commands that the boss answers correctly.
    int EnemyPower() const;
    void DebugCommandSucceed();

    void PlayTimeline(Ref<TimelineDirector> director);
    void SkipTimeline();
    void Choice_Open();
    void Choice_Close();
    void Choice_Shot();
    void Choice_DontShot();

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    BigBossFighter& Player() const { return *Bosses[0]; }
    BigBossFighter& Boss() const { return *Bosses[1]; }

    /// Whether a panel took the frame's input.
    bool CheckPanels();
    void CheckCommands();
    void ToggleDescription();
    Routine React(BossCommandType answer);
    void RunAttackTimer();
    BossCommandType DrawOwnCommand();

    Routine RunTimeline(Ref<TimelineDirector> director);
    void AfterTimeline();
    bool CanSkip() const;
    void ShowFighters(bool shown);

    std::array<Ref<BigBossFighter>, 2> Bosses;  // the player, then the boss
    float reactionSpeed = 0.5f;                 // seconds
    float AttackInterval = 6;                   // seconds
    float remainTime = 0;
    bool isPlayerAttacked = false;
    Ref<ImpulseSource> impulseSource_Big, impulseSource_Small;
    Ref<UIAnimation> buttonsDescription, buttonsDescriptionOpener, HowToPlay;
    Ref<TimelineDirector> intro1, intro2, end, shot, dontShot, currentTimeline;
    bool playedTimeline = false;
    Ref<Object> UI, LoadBlack, DiedPanel, toTitleText;
    Ref<Object> skipButton;  // shown while "Menu" would skip, for those who have no such button
    bool isPlayerLost = false;
    bool isOver = false;
    Ref<PitchRandomizer> dogVoice;
    Ref<SelectableButtonParent> choiceButton;
    int lastEnemyCommand1 = 0;
    int lastEnemyCommand2 = 1;
    std::vector<Asset<AudioClip>> DogVoices;
};

}  // namespace game
