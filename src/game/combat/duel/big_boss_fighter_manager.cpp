/*
 * Referees the duel and plays the boss's side. Every update passes a row of gates, and only beyond
 * them does the boss's timer run and are the player's keys read. An accepted player command starts
 * a delayed reaction, in which the boss tries to pick the command that beats it, while the timer
 * makes the boss act unprompted. Attack events from the clips come back here to be judged as a hit
 * or a counter. The first loss sets `isOver`, which shuts out later commands, reactions and blows.
 */
#include "game/combat/duel/big_boss_fighter_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/content/describe.h"
#include "game/shell/achievements/steam_achievements.h"
#include "game/shell/audio/bgm_manager.h"
#include "game/shell/audio/pitch_randomizer.h"
#include "game/shell/helpers/free_cursor.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/menus/menu_manager.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/save/save_keys.h"
#include "game/shell/scenes/scene_changer.h"
#include "game/shell/scenes/time_scale_manager.h"
#include "game/shell/settings/settings_gui_manager.h"
#include "game/shell/ui/ui_animation.h"
#include "kits/camera_rig/impulse.h"
#include "kits/timeline/timeline_director.h"

namespace game {
namespace {

using InputUtility::GetButtonDown;

constexpr int kCommands = 3;
constexpr int kFullPower = 120;
constexpr int kRecklessHealth = 50;  // from here down the boss no longer defends of its own accord

struct CommandKeys {
    const char* arrow;
    const char* letter;
};
// In the order of `BossCommandType`: left is the weak attack, right the strong one and up the
// defence.
constexpr std::array<CommandKeys, kCommands> kKeys{{{"Left", "A"}, {"Right", "D"}, {"Up", "W"}}};

// Wraps round, so callers may add an offset first: 3 is the weak attack again. The index must not
// be negative.
BossCommandType Command(int index) {
    return static_cast<BossCommandType>(index % kCommands);
}

}  // namespace

REGISTER_TYPE(BigBossFighterManager);

void BigBossFighterManager::Describe(Fields<BigBossFighterManager>& f) {
    using M = BigBossFighterManager;
    f.Field("Bosses", &M::Bosses);
    f.Field("reactionSpeed", &M::reactionSpeed);
    f.Field("AttackInterval", &M::AttackInterval);
    f.Required("impulseSource_Big", &M::impulseSource_Big);
    f.Required("impulseSource_Small", &M::impulseSource_Small);
    f.Required("buttonsDescription", &M::buttonsDescription);
    f.Required("buttonsDescriptionOpener", &M::buttonsDescriptionOpener);
    f.Required("HowToPlay", &M::HowToPlay);
    f.Required("intro1", &M::intro1);
    f.Required("intro2", &M::intro2);
    f.Required("end", &M::end);
    f.Required("shot", &M::shot);
    f.Required("dontShot", &M::dontShot);
    f.Required("UI", &M::UI);
    f.Required("LoadBlack", &M::LoadBlack);
    f.Required("DiedPanel", &M::DiedPanel);
    f.Required("toTitleText", &M::toTitleText);
    f.Required("skipButton", &M::skipButton);
    f.Required("dogVoice", &M::dogVoice);
    f.Required("choiceButton", &M::choiceButton);
    f.Field("DogVoices", &M::DogVoices);
    f.Watch("currentTimeline", &M::currentTimeline);
    f.Watch("isPlayerAttacked", &M::isPlayerAttacked);
    f.Watch("isPlayerLost", &M::isPlayerLost);
    f.Watch("EnemyPower", &M::EnemyPower);
    f.Action("CommandInput", &M::CommandInput);
    f.Action("ToggleDescription", &M::ToggleDescription);
    f.Action("SetHP", &M::SetHP);
    f.Action("DebugCommandSucceed", &M::DebugCommandSucceed);
    f.Action("PlayTimeline", &M::PlayTimeline);
    f.Action("SkipTimeline", &M::SkipTimeline);
    f.Action("Choice_Open", &M::Choice_Open);
    f.Action("Choice_Close", &M::Choice_Close);
    f.Action("Choice_Shot", &M::Choice_Shot);
    f.Action("Choice_DontShot", &M::Choice_DontShot);
}

void BigBossFighterManager::Start() {
    FreeCursor();
    Service<ImpulseManager>().ignoreTimeScale = true;
    remainTime = AttackInterval;
    buttonsDescriptionOpener->SetActive(false);
    PlayTimeline(intro1);
    choiceButton->Owner().SetActive(false);
    // Remembered between sessions: once the player has given a command, the boss attacks on its
    // timer without waiting for another.
    isPlayerAttacked = SaveDataManager::Instance()->Load(SaveKeyUtility::BigBoss_IsPlayerAttacked, false);
}

void BigBossFighterManager::Update() {
    // Cleared before the call, so a finished timeline is handled once, and a flag set during the
    // call is kept for the next update.
    if (std::exchange(playedTimeline, false)) AfterTimeline();
    skipButton->SetActive(CanSkip());
    if (choiceButton->IsOpen()) return;
    if (isPlayerLost) {
        if (GetButtonDown("Menu")) SceneChanger::Reload();
        return;
    }
    if (currentTimeline) {
        if (GetButtonDown("Menu")) SkipTimeline();
        return;
    }
    // Returning here also holds the attack timer, so the boss gains no time while a panel is open.
    if (CheckPanels()) return;
    RunAttackTimer();
    CheckCommands();
}

// Returns true when a panel has claimed the frame. Achievements come before settings and settings
// before the menu, so one press of the menu button closes one panel at most. The press that closes
// the menu also counts as claimed, which keeps it from reaching the duel.
bool BigBossFighterManager::CheckPanels() {
    const bool menu = GetButtonDown("Menu");
    if (SteamAchievements::IsOpen()) {
        if (menu) SteamAchievements::Instance()->DoAchievements(false);
        return true;
    }
    if (SettingsGUIManager::IsOpen()) {
        if (menu) SettingsGUIManager::Instance()->DoSettings(false);
        if (InputUtility::GetButtonDown_Cancel()) SettingsGUIManager::Instance()->ChangeSettings(false);
        return true;
    }
    const bool wasOpen = MenuManagerWithoutUIManager::IsOpen();
    if (!menu) return wasOpen;
    if (!wasOpen) HowToPlay->SetActive(false);
    MenuManagerWithoutUIManager::Instance()->DoMenu(!wasOpen);
    return true;
}

void BigBossFighterManager::CheckCommands() {
    if (GetButtonDown("Mount")) ToggleDescription();
    for (int index = 0; index < kCommands; ++index) {
        // Returns at the first match, so two keys pressed in the same frame give one command.
        if (InputUtility::GetKeyDown(kKeys[index].arrow) || Input::Key(kKeys[index].letter).pressed)
            return CommandInput(index);
    }
}

void BigBossFighterManager::ToggleDescription() {
    buttonsDescriptionOpener->Change();
    buttonsDescription->Change();
}

void BigBossFighterManager::CommandInput(int index) {
    // The fighter is asked last because its acceptance spends the cooldown. A refused command
    // draws no reaction.
    if (isOver || !UI->IsActive() || !Player().CommandInput(Command(index))) return;
    // Picks the command before the player's, which is the one that beats it: strong (1) gives 3,
    // which wraps to weak (0), and weak gives 2, defence. Adding `kCommands` keeps the sum from
    // going below zero.
    StartRoutine(React(Command(index + kCommands - 1)));
}

Routine BigBossFighterManager::React(BossCommandType answer) {
    if (!std::exchange(isPlayerAttacked, true))
        SaveDataManager::Instance()->Save(SaveKeyUtility::BigBoss_IsPlayerAttacked, true);
    co_await WaitSeconds(reactionSpeed);
    // The duel may have ended during the wait.
    if (isOver) co_return;
    const bool isRight = Random().Range(0, 100) < EnemyPower();
    // A wrong answer adds 1 or 2 to the right one, so it lands on one of the other two commands.
    // If the boss is still cooling down, the reaction is lost, not put off.
    Boss().CommandInput(isRight ? answer : Command(static_cast<int>(answer) + Random().Range(1, kCommands)));
}

// The chance in a hundred of a right answer, rising as the boss weakens: 20 at 100 health, 50 at
// 70, and certain from 20 down.
int BigBossFighterManager::EnemyPower() const {
    return kFullPower - Boss().GetHP();
}

void BigBossFighterManager::RunAttackTimer() {
    if (!isPlayerAttacked) return;
    remainTime -= Time::Delta();
    if (remainTime > 0) return;
    // Restarted whether or not the boss accepts the command, so a refused attack waits a full
    // interval.
    remainTime = AttackInterval;
    Boss().CommandInput(DrawOwnCommand());
}

// Draws a command at random but not the same one three times running. At 50 health or less the
// last command, defence, drops out of the draw. That leaves two choices, enough for the loop to
// find another. Reactions are not recorded, so they do not count towards the three.
BossCommandType BigBossFighterManager::DrawOwnCommand() {
    const int choices = Boss().GetHP() > kRecklessHealth ? kCommands : kCommands - 1;
    int command = Random().Range(0, choices);
    while (command == lastEnemyCommand1 && command == lastEnemyCommand2) {
        Log("もう１ッ回");
        command = Random().Range(0, choices);
    }
    Log("3つ同じじゃない");
    lastEnemyCommand2 = std::exchange(lastEnemyCommand1, command);
    return Command(command);
}

void BigBossFighterManager::AttackCheck(bool isPlayer, bool isStrong) {
    if (isOver) return;
    // `Bosses` must hold the player first and the boss second.
    const int attacker = isPlayer ? 0 : 1, target = 1 - attacker;
    Log("isP : {}  isS : {}", isPlayer ? "True" : "False", isStrong ? "True" : "False");
    Log("s : {}  t : {}", attacker, target);
    // A weak attack on a raised shield comes back on the attacker. A strong one goes on to the
    // plain hit below, which breaks the shield.
    if (!isStrong && Bosses[target]->IsDefending()) {
        Bosses[attacker]->Hit(true);
        Bosses[target]->ShieldHit();
        impulseSource_Small->GenerateImpulse();
        return;
    }
    Bosses[target]->Hit(false);
    impulseSource_Big->GenerateImpulse();
}

void BigBossFighterManager::Lose(bool isPlayer) {
    // Set before anything else, so a second loss, or a blow landing in the same frame, changes
    // nothing.
    if (std::exchange(isOver, true)) return;
    for (const auto& fighter : Bosses) fighter->GameSet();
    if (!isPlayer) {
        PlayTimeline(end);
        BGMManager::StopBGM();
        return;
    }
    DiedPanel->SetActive(true);
    toTitleText->SetActive(true);
    BGMManager::PlayInDead();
    // Lets `Update` take the menu button as a reload of the scene. When the boss loses, the
    // closing timeline runs instead.
    isPlayerLost = true;
}

void BigBossFighterManager::PlaySoundDog(int index) {
    dogVoice->Play(DogVoices.at(index));
}

void BigBossFighterManager::SetHP(int value) {
    // Sets the health without checking for a loss, so even 0 ends nothing until the next blow.
    for (const auto& fighter : Bosses) fighter->SetHP(value);
}

void BigBossFighterManager::DebugCommandSucceed() {
    if (TimeScaleManager::TimeScale() == 1) Lose(false);
}

}  // namespace game
