// What goes on around the cube: the clock, the records and the celebration.

#include "engine/animation/animator.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/shell/achievements/steam_achievements.h"
#include "game/shell/audio/bgm_manager.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/save/save_keys.h"
#include "game/sidescenes/minigames/cube/cube_manager.h"
#include "game/sidescenes/minigames/cube/cube_piece.h"
#include "kits/tween/tween_animation.h"

namespace game {
namespace {

/// In milliseconds; 0 when there is none.
int SavedRecord(const char* key) {
    // A negative stored value reads as 0 too, so callers can take 0 alone as the sign that no
    // record exists.
    return std::max(SaveDataManager::Instance()->Load(key, 0), 0);
}

}  // namespace

// The last field changes its meaning at one hour. 83456 ms gives "01:23:456", minutes, seconds and
// milliseconds, while 3725000 ms gives "01:02:05", hours, minutes and seconds.
std::string CubeManager::TimeSpanToString(int milliseconds) {
    const int seconds = milliseconds / 1000;
    if (seconds < 3600)
        return fmt::format("{:02}:{:02}:{:03}", seconds / 60, seconds % 60, milliseconds % 1000);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void CubeManager::ShowWaiting() {
    TextStart->SetActive(true);
    for (const Ref<Object>& hint : {TextRestart, TextShuffling, RotateButtons}) hint->SetActive(false);
    completedAnim->Owner().SetActive(false);
    Completed(false);
    SetupMode();
}

void CubeManager::SetupMode() {
    for (const Ref<Object>& pair : Antlers) pair->SetActive(cubeMode == CubeMode::Deer);
    for (const Ref<RotaionToShader>& piece : RotaionToShaders) piece->SetupSkin(cubeMode == CubeMode::Deer);
}

// Works in both directions: ShowWaiting passes false to undo all that a finished cube switched on.
void CubeManager::Completed(bool active) {
    isCompleted = active;
    CompletedParticle->SetActive(active);
    for (const Ref<MeshRenderer>& skin : CowSkins) {
        // The keyword stays on in both states and only the colour changes. Black emission adds no
        // light, which is how the glow goes out.
        skin->OwnMaterial().SetKeyword("_EMISSION", true);
        skin->OwnMaterial().SetColor("_EmissionColor", active ? Color{} : Color{0, 0, 0, 1});
    }
    for (const Ref<Animator>& cow : CowAnimators) cow->SetBool("Completed", active);
    BGMManager::PlayBGM(active ? BGM_Completed : BGM_Normal, 0);
}

void CubeManager::Completed() {
    Log("完成！！");
    Completed(true);
    RotateButtons->SetActive(false);
    RecordUpdateCheck();
    completedAnim->Owner().SetActive(true);
    completedAnim->Restart();
    SteamAchievements::Unlock(ACHVType::Genius);
}

int CubeManager::ElapsedMilliseconds() const {
    return static_cast<int>((Time::Now() - startedTime) * 1000);
}

void CubeManager::StartedTimeUpdate() {
    // Reads zero before the start and all through the shuffle, whatever startedTime holds then.
    timer->SetText(TimeSpanToString(hasStarted && !isShuffling ? ElapsedMilliseconds() : 0));
}

void CubeManager::RecordUpdateCheck() {
    // Read once, so that the time compared, saved and shown is the same one.
    const int time = ElapsedMilliseconds();
    const char* key =
        cubeMode == CubeMode::Deer ? SaveKeyUtility::RecordEasy : SaveKeyUtility::RecordImpossible;
    // With no record yet, the first finish always counts. An equal time is no record, since only a
    // shorter one replaces the old.
    const bool isRecord = SavedRecord(key) == 0 || time < SavedRecord(key);
    if (isRecord) SaveDataManager::Instance()->Save(key, time);
    Log("new record ; {}  {}", isRecord ? "True" : "False", time);
    NewRecordText->SetActive(isRecord);
    // Has to follow the save, because SetupRecords reads both times back from the save data.
    SetupRecords();
    lastRecord = TimeSpanToString(time);
}

void CubeManager::SetupRecords() {
    recordEasy->SetText(TimeSpanToString(SavedRecord(SaveKeyUtility::RecordEasy)));
    recordImpossible->SetText(TimeSpanToString(SavedRecord(SaveKeyUtility::RecordImpossible)));
}

}  // namespace game
