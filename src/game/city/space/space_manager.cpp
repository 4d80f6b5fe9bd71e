/*
 * Runs a battle whose length is that of a timeline, with a health bar that drains as the timeline
 * plays. Start reads the saved count, sets the hearts from it and, when there are enough, jumps
 * past one or two waves and starts by itself; otherwise the battle waits for a call to
 * StartBattle. The timeline's stop event raises a flag that Update picks up to play the ending and
 * reset the count. Death pauses the timeline and saves one heart more for the next attempt.
 */
#include "game/city/space/space_manager.h"

#include "engine/content/describe.h"
#include "engine/ui/widgets/bar.h"
#include "game/city/cutscenes/city_timeline_manager.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/health/d_status.h"
#include "game/shell/achievements/steam_achievements.h"
#include "game/shell/audio/pitch_randomizer.h"
#include "game/shell/data/data_asset_manager.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/scenes/load_scene_acync.h"
#include "kits/timeline/timeline_director.h"

namespace game {
namespace {

constexpr int kMostHearts = 25;
// Together with the frame count this turns frames into seconds: frame 3000 becomes 3000 * 166.6 /
// 9997, or about 50 seconds.
constexpr float kBattleSeconds = 166.6f;
constexpr float kBattleFrames = 9997;

void SaveLoseCount(int count) {
    SaveDataManager::Instance()->Save(SaveKeyUtility::SpaceLoseCount, count);
}

}  // namespace

REGISTER_TYPE(SpaceManager);

void SpaceManager::Describe(Fields<SpaceManager>& f) {
    using Self = SpaceManager;
    f.Required("battleTimeline", &Self::battleTimeline);
    f.Required("bar", &Self::bar);
    f.Required("audio", &Self::audio);
    f.Required("wave2Time", &Self::wave2Time);
    f.Required("wave3Time", &Self::wave3Time);
    f.Required("repeated", &Self::repeated);
    f.Required("wave1", &Self::wave1);
    f.Required("wave2", &Self::wave2);
    f.Watch("CantSkip", &Self::CantSkip);
    f.Watch("hCount", &Self::hCount);
}

int SpaceManager::SpaceLoseCount() {
    return SaveDataManager::Instance()->Load(SaveKeyUtility::SpaceLoseCount, 1);
}

void SpaceManager::Start() {
    SaveDataManager::Instance()->Save(SaveKeyUtility::ReachedSpace, true);
    // Since Dead saves hCount + 1, the saved count stops at 26, which is cut to 25 here.
    hCount = std::min(kMostHearts, SpaceLoseCount());
    repeated->repeatCount = hCount;
    BrambokManager::Instance()->DStatusScript->ChangeHeartSize(hCount);
    if (hCount > SkipWave1Count) StartRoutine(SkipWaves());
    battleTimelineDuration = battleTimeline->Duration();
    hpMaxValue = bar->valueMax;
    ChooseVoices();
}

Routine SpaceManager::SkipWaves() {
    // With 4 to 9 hearts only the first wave is skipped, and from 10 on both are.
    const bool both = hCount > SkipWave2Count;
    wave1->SetActive(false);
    if (both) wave2->SetActive(false);
    battleTimeline->SetTime((both ? wave3Time : wave2Time) * kBattleSeconds / kBattleFrames);
    // Lets the rest of Start run before the battle begins.
    co_await EndOfFrame();
    StartBattle();
}

void SpaceManager::ChooseVoices() {
    const bool isFemale = SaveDataManager::Instance()->Load(SaveKeyUtility::CharacterCustom_IsFemale, false);
    const Enemy& row =
        DataAssetManager::EnemyData().EnemyList[isFemale ? EnemyType::CivilFemale : EnemyType::CivilMale];
    Voices = row.Voices_Dead;
    Voices_Damaged = row.Voices_Damaged;
}

void SpaceManager::StartBattle() {
    battleTimeline->stopped.Add(*this, std::bind_front(&SpaceManager::FinishBattle, this));
    battleTimeline->Play();
}

void SpaceManager::Update() {
    // Time as a share of the bar, cut to whole units. Halfway through, a bar of 100 gives 50 and
    // shows 50 left.
    currentTime = static_cast<int>(battleTimeline->Time() / battleTimelineDuration * hpMaxValue);
    bar->SetValue(hpMaxValue - currentTime);
    if (playedPlayable) FinishBattle_2();
}

void SpaceManager::FinishBattle(Ref<TimelineDirector> director) {
    // StartBattle adds the handler anew, so it is taken off once it has served.
    director->stopped.Remove(*this);
    playedPlayable = true;
}

void SpaceManager::FinishBattle_2() {
    // Cleared first, so that Update runs the ending once.
    playedPlayable = false;
    const auto achievements = SteamAchievements::Instance();
    // Without the achievements service the ending cannot be skipped either.
    CantSkip = !achievements || !achievements->IsUnlocked(ACHVType::The_Trudeer_Show);
    const auto cutScenes = CityTimelineManager::Instance();
    if (!cutScenes) return;
    cutScenes->PlayTimeline(PlayableType::SpaceEnd);
    SaveLoseCount(1);
}

void SpaceManager::Dead() {
    isDead = true;
    battleTimeline->Pause();
    // Counted from this attempt's hearts and not from the save, so a second call would store the
    // same number.
    SaveLoseCount(hCount + 1);
}

void SpaceManager::DoMenu(bool open) {
    const auto self = Instance();
    if (!self) return;
    if (open) return self->battleTimeline->Pause();
    // A lost battle stays lost: running on to its end would take away the hearts that were earned.
    if (!self->isDead && !LoadSceneAcync::IsLoading()) self->battleTimeline->Resume();
}

void SpaceManager::OnDisable() {
    Log("SpaceManager is disabled");
    if (battleTimeline) battleTimeline->stopped.Remove(*this);
}

void SpaceManager::YouDieVoicePlay() {
    if (const auto self = Instance()) self->PlayOneOf(self->Voices);
}

void SpaceManager::YouDamagedVoicePlay() {
    if (const auto self = Instance()) self->PlayOneOf(self->Voices_Damaged);
}

void SpaceManager::PlayOneOf(const std::vector<Voice>& voices) const {
    // The lists are filled in Start; an empty one plays nothing.
    if (!voices.empty()) audio->Play(Random().Pick(voices));
}

}  // namespace game
