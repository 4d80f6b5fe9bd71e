/*
 * Takes each cut-scene from request to aftermath, with police levels and story types sharing one
 * current director. A request is checked, the game is paused, and Begin plays the director with a
 * handler on its stop. That handler only puts the director away and stores it; the next Update
 * finds it, resumes the game and sets off the enemies, music, boarding or scene change that
 * follows. currentTimeline stays set until then, so the manager still counts as busy between the
 * stop and that Update.
 */
#include "game/city/cutscenes/city_timeline_manager.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "game/city/eras/era_manager.h"
#include "game/city/space/space_manager.h"
#include "game/city/vehicles/vehicle_changer.h"
#include "game/combat/boss_dog/boss_dog_gate.h"
#include "game/combat/bosses/boss_deer_gate.h"
#include "game/combat/enemies/spawning/enemy_manager.h"
#include "game/creature/camera/camera_rig_changer.h"
#include "game/creature/d_input_manager.h"
#include "game/shell/achievements/steam_achievements.h"
#include "game/shell/audio/bgm_manager.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/menus/ui_manager.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/scenes/scene_changer.h"
#include "game/shell/scenes/scene_name.h"
#include "game/shell/scenes/time_scale_manager.h"
#include "kits/camera_rig/impulse.h"
#include "kits/timeline/timeline_director.h"

namespace game {
namespace {

// Real seconds.
constexpr float kPoliceDelay = 0.3f;
constexpr float kLeftAfterSkip = 0.1f;

// Gives null both for a missing key and for one that holds no director. Unlike operator[], find
// adds no empty entry to the map.
template <class Key>
Ref<TimelineDirector> Registered(const std::map<Key, Ref<TimelineDirector>>& directors, Key key) {
    const auto found = directors.find(key);
    return found == directors.end() ? nullptr : found->second;
}

/// Asked before the game is paused, since nothing would end the pause.
template <class Key>
bool CanPlay(const std::map<Key, Ref<TimelineDirector>>& directors, Key key) {
    if (Registered(directors, key)) return true;
    LogError("This scene has no cut-scene {}", EnumName(key));
    return false;
}

void EnableInput(bool enabled) {
    if (const auto input = DInputManager::Instance()) input->IsEnableInput = enabled;
}

}  // namespace

REGISTER_TYPE(CityTimelineManager);

void CityTimelineManager::Describe(Fields<CityTimelineManager>& f) {
    using Self = CityTimelineManager;
    f.Field("PolicePlayables", &Self::PolicePlayables);
    f.Field("NormalPlayables", &Self::NormalPlayables);
    f.Field("bossDogGate", &Self::bossDogGate);
    f.Field("bossDeerGate", &Self::bossDeerGate);
    f.Required("LoadBlack", &Self::LoadBlack);
    f.Watch("currentTimeline", &Self::currentTimeline);
    f.Action("PlayTimeline", static_cast<void (Self::*)(PlayableType)>(&Self::PlayTimeline));
    f.Action("PlayTimelineOnly", &Self::PlayTimelineOnly);
    f.Action("IsTimelinePlaying", &Self::IsTimelinePlaying);
    f.Action("SkipTimeline", &Self::SkipTimeline);
}

void CityTimelineManager::Start() {
    BGMManager::InitBGM_Normal();
    Service<ImpulseManager>().ignoreTimeScale = true;
    isDead = false;
}

// What has stopped is wound up first, because that clears currentTimeline. Only then can IsBusy
// turn false, so a waiting cut-scene may begin in the same frame.
void CityTimelineManager::Update() {
    if (playedPlayable_Police) TimelinePlayed_Police_2();
    if (playedPlayable_Normal) TimelinePlayed_Normal_2(playedPlayable_Normal);
    if (!IsBusy()) PlayWaiting();
}

void CityTimelineManager::OnDisable() {
    Log("CityTimelineManager is disabled");
    if (currentTimeline) currentTimeline->stopped.Remove(*this);
}

// Starts at most one cut-scene per call: stories first, in the order they were asked for, then the
// level. Each request is taken out before it is played, so one that PlayTimeline turns down is
// dropped, not retried.
void CityTimelineManager::PlayWaiting() {
    if (!waitingStories.empty()) {
        const PlayableType type = waitingStories.front();
        waitingStories.erase(waitingStories.begin());
        return PlayTimeline(type);
    }
    if (const auto level = std::exchange(waitingLevel, std::nullopt)) PlayTimeline(*level);
}

void CityTimelineManager::PlayTimeline(PlayableType type) {
    // CanPlay has to come before operator[], which would add an empty entry for a missing type.
    // Asking again for the story that is playing does not queue it.
    if (isDead || !CanPlay(NormalPlayables, type) || currentTimeline == NormalPlayables[type]) return;
    if (IsBusy()) {
        if (std::ranges::count(waitingStories, type) == 0) waitingStories.push_back(type);
        return;
    }
    BGMCheck(type);
    Log("Play ; {}", EnumName(type));
    PauseGame();
    PlayTimelineOnly(type);
}

// The end still goes through TimelinePlayed_Normal_2, so the HUD is shown and the time scale set
// to one although nothing was paused here.
void CityTimelineManager::PlayTimelineOnly(PlayableType type) {
    if (CanPlay(NormalPlayables, type))
        Begin(NormalPlayables[type], &CityTimelineManager::TimelinePlayed_Normal);
}

void CityTimelineManager::BGMCheck(PlayableType type) {
    if (type == PlayableType::BossDog) BGMManager::PlayBGM_BossDog();
}

void CityTimelineManager::PlayTimeline(DisasterLevel level) {
    if (isDead || policeLevel == level) return;
    // This tests for a playing cut-scene rather than IsBusy, so that during the lead-in a newer
    // level can still replace policeLevel. If A is asked for 0.1 seconds after B, the routine
    // already under way finds A when its 0.3 seconds are over, and B never plays.
    if (IsTimelinePlaying()) {
        waitingLevel = level;
        return;
    }
    if (!PreparePolice(level) || !CanPlay(PolicePlayables, level)) return;
    Log("Play ; {}", EnumName(level));
    policeLevel = level;
    if (level == DisasterLevel::A && bossDogGate) bossDogGate->DogSetActive(false);
    if (!std::exchange(isPoliceStarting, true)) StartRoutine(PlayPolice());
}

bool CityTimelineManager::PreparePolice(DisasterLevel level) {
    BGMManager::StopBGM();
    const EraType era = EraManager::CurrentEra();
    if (era == EraType::Space) return !SpaceManager::IsWave1Skip();
    if (era == EraType::BossDeer) return true;
    if (level != DisasterLevel::E) {
        // In the present, D, C and B start their music before the cut-scene, while A and S stay
        // silent until it has ended.
        if (era == EraType::Normal && level < DisasterLevel::A) BGMManager::PlayBGM(level);
        return true;
    }
    const auto save = SaveDataManager::Instance();
    // In the present, level E has a cut-scene only while this flag is set, and clearing it here
    // makes that happen once. Otherwise E just gets its music.
    if (era == EraType::Normal && save->Load(SaveKeyUtility::CharaEditAfter, false)) {
        save->Save(SaveKeyUtility::CharaEditAfter, false);
        return true;
    }
    BGMManager::PlayBGM(level);
    return false;
}

Routine CityTimelineManager::PlayPolice() {
    if (policeLevel == DisasterLevel::E) {
        LoadBlack->SetActive(true);
        co_await EndOfFrame();
        LoadBlack->SetActive(false);
    } else {
        EnableInput(false);
        co_await WaitRealSeconds(kPoliceDelay);
        EnableInput(true);
    }
    // Nothing waits between here and Begin, so no Update can find the manager idle in between. The
    // director is chosen only now, to honour a level that was asked for during the wait.
    isPoliceStarting = false;
    if (isDead) co_return;
    PauseGame();
    Begin(PolicePlayables[*policeLevel], &CityTimelineManager::TimelinePlayed_Police);
}

void CityTimelineManager::PauseGame() {
    TimeScaleManager::ToZero();
    UIManager::CanvasEnabled(false);
}

void CityTimelineManager::Begin(Director director, void (CityTimelineManager::*onStopped)(Director)) {
    CameraRigChanger::EnableCameraRigBrainOnTimeline();
    currentTimeline = director;
    director->Owner().SetActive(true);
    director->SetTime(0);
    director->Play();
    director->stopped.Add(*this, std::bind_front(onStopped, this));
}

void CityTimelineManager::SkipTimeline() {
    Log("スキップする");
    if (!currentTimeline || !currentTimeline->IsPlaying()) return;
    if (const auto space = SpaceManager::Instance(); space && space->CantSkip) return;
    // Never backwards, or hammering the button would keep it from ending.
    const float lastMoment = currentTimeline->Duration() - kLeftAfterSkip;
    // In a cut-scene of 12 seconds, a skip at 5 goes to 11.9, and another press at 11.95 does
    // nothing.
    if (currentTimeline->Time() >= lastMoment) return;
    currentTimeline->SetTime(lastMoment);
    const bool isEntrance = currentTimeline == Registered(PolicePlayables, DisasterLevel::E);
    if (isEntrance && EraManager::CurrentEra() == EraType::BossDeer) BGMManager::PlayBGM_BossDeer_Skip();
}

void CityTimelineManager::TimelinePlayed_Police(Director director) {
    playedPlayable_Police = director;
    PutAway(director);
}

void CityTimelineManager::TimelinePlayed_Normal(Director director) {
    playedPlayable_Normal = director;
    PutAway(director);
}

void CityTimelineManager::PutAway(Director director) {
    // With the handler off first, switching off the object cannot report a second stop, and a
    // later replay does not add to an old handler.
    director->stopped.Remove(*this);
    director->Owner().SetActive(false);
    CameraRigChanger::DisableCameraRigBrainOnTimeline();
}

void CityTimelineManager::ResumeGame() {
    UIManager::CanvasEnabled(true);
    TimeScaleManager::ToOne();
    currentTimeline = nullptr;
}

// policeLevel must hold a value here, or value() throws; PlayTimeline sets it before the routine
// that leads to Begin. Emptying it lets the same level play again later.
void CityTimelineManager::TimelinePlayed_Police_2() {
    // The level that played rather than the city's: a higher one that is waiting brings its own enemies.
    const DisasterLevel level = std::exchange(policeLevel, std::nullopt).value();
    const EraType era = EraManager::CurrentEra();
    playedPlayable_Police = nullptr;
    ResumeGame();
    if (const auto enemies = EnemyManager::Instance()) enemies->EnemySpawn(level);
    if (level == DisasterLevel::E && era == EraType::Normal)
        SteamAchievements::Unlock(ACHVType::Self_sacrifice);
    if (level == DisasterLevel::A && bossDogGate) bossDogGate->DogSetActive(true);
    if (level == DisasterLevel::A && bossDeerGate) bossDeerGate->GateActive(true);

    if (era == EraType::BossDeer) return BGMManager::PlayBGM_BossDeer();
    if (era == EraType::Space) return SpaceManager::Instance()->StartBattle();
    BGMManager::ResumeBGM();
    BGMManager::PlayBGM(level);
}

void CityTimelineManager::TimelinePlayed_Normal_2(Director director) {
    playedPlayable_Normal = nullptr;
    ResumeGame();
    // A story the scene lacks gives null, which never equals the director that has just played.
    const auto was = [&](PlayableType type) { return director == Registered(NormalPlayables, type); };
    if (was(PlayableType::AKIRA) && CurrentVehicle) std::exchange(CurrentVehicle, nullptr)->RideOnly();
    if (was(PlayableType::Bread)) SoundManager::PlaySound(Sfx::Toaster);
    if (was(PlayableType::BossDeerStand)) BGMManager::PlayBGM_BossDeer2(false);
    if (was(PlayableType::BossDeerEnd)) SceneChanger::Load(SceneName::CityFutureBossDeer2);
    if (was(PlayableType::SpaceEnd)) SceneChanger::Load(SceneName::Hospital);
}

}  // namespace game
