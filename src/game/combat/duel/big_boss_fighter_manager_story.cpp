// The duel's cut-scenes, and the choice between its two endings.

#include "game/combat/duel/big_boss_fighter_manager.h"
#include "game/creature/camera/camera_rig_changer.h"
#include "game/shell/achievements/steam_achievements.h"
#include "game/shell/audio/bgm_manager.h"
#include "game/shell/scenes/load_scene_acync.h"
#include "game/shell/scenes/scene_changer.h"
#include "game/shell/scenes/time_scale_manager.h"
#include "game/shell/ui/selectable_panels.h"
#include "kits/timeline/timeline_director.h"

namespace game {
namespace {

// Seconds.
constexpr float kSkipMargin = 0.1f;
// A skip in `shot` jumps to this second rather than to the end, and from here on it can no longer
// be skipped.
constexpr float kCreditsTime = 65;  // in `shot`

}  // namespace

void BigBossFighterManager::PlayTimeline(Ref<TimelineDirector> director) {
    StartRoutine(RunTimeline(director));
}

// Makes `director` the current timeline and plays it from zero with the UI hidden and the time
// scale at zero. Only `intro1` waits on the way, for the end of a frame behind `LoadBlack`.
Routine BigBossFighterManager::RunTimeline(Ref<TimelineDirector> director) {
    UI->SetActive(false);
    if (director == intro1) {
        LoadBlack->SetActive(true);
        co_await EndOfFrame();
        LoadBlack->SetActive(false);
        BGMManager::PlayBGM_BossDog();
    }
    TimeScaleManager::ToZero();
    if (director == end) ShowFighters(false);
    // The one before may still be holding its last frame.
    if (currentTimeline) {
        // Removed before Stop, so that the old handler cannot answer this Stop as if the timeline
        // had played out.
        currentTimeline->stopped.Remove(*this);
        currentTimeline->Stop();
    }
    CameraRigChanger::EnableCameraRigBrainOnTimeline();
    currentTimeline = director;
    playedTimeline = false;
    director->stopped.Add(*this, [this](const auto&) {
        playedTimeline = true;
        CameraRigChanger::DisableCameraRigBrainOnTimeline();
    });
    director->SetTime(0);
    director->Play();
}

// Picks what follows the current timeline. `intro1` leads to `intro2`, and `intro2` to the fight,
// which gets back its UI, time scale and fighters. `dontShot` loads the next scene, and the
// loading check above keeps that from being asked for twice. `end` and `shot` fall through with
// nothing done.
void BigBossFighterManager::AfterTimeline() {
    if (LoadSceneAcync::IsLoading()) return;
    if (currentTimeline == intro1) return PlayTimeline(intro2);
    if (currentTimeline == dontShot) return SceneChanger::Load(SceneName::Space);
    if (currentTimeline != intro2) return;
    UI->SetActive(true);
    currentTimeline = nullptr;
    TimeScaleManager::ToOne();
    ShowFighters(true);
}

void BigBossFighterManager::OnDisable() {
    // The handler holds a bare `this`, so it must not outlast the manager's time in use.
    if (currentTimeline) currentTimeline->stopped.Remove(*this);
}

void BigBossFighterManager::ShowFighters(bool shown) {
    for (const auto& fighter : Bosses) fighter->Owner().SetActive(shown);
}

// `shot` needs the achievement and a time before the credits. At 20 seconds a skip goes to 65, and
// there the next one is refused because 65 is not below 65.
bool BigBossFighterManager::CanSkip() const {
    if (!currentTimeline || choiceButton->IsOpen()) return false;
    if (currentTimeline != shot) return true;
    return SteamAchievements::Instance()->IsUnlocked(ACHVType::_13th_Deer) && shot->IsPlaying() &&
           shot->Time() < kCreditsTime;
}

void BigBossFighterManager::SkipTimeline() {
    Log("スキップする");
    if (!CanSkip()) return;
    if (currentTimeline == shot) return shot->SetTime(kCreditsTime);
    // The choice opens before the jump, and while it is open CanSkip refuses further skips.
    if (currentTimeline == end) Choice_Open();
    currentTimeline->SetTime(currentTimeline->Duration() - kSkipMargin);
}

void BigBossFighterManager::Choice_Open() {
    if (!choiceButton->IsOpen()) choiceButton->Open();
}

void BigBossFighterManager::Choice_Close() {
    choiceButton->Close();
}

void BigBossFighterManager::Choice_Shot() {
    Choice_Close();
    PlayTimeline(shot);
}

void BigBossFighterManager::Choice_DontShot() {
    Choice_Close();
    PlayTimeline(dontShot);
}

}  // namespace game
