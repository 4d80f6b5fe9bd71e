/*
 * Keeps a running total of thrill and turns it into a disaster level, shown as a letter with a bar
 * that fills towards the next level. Start takes the thresholds from the current era's spawn
 * table, so they must be loaded before the bar is drawn. AddThrill raises the total, moves up a
 * level when a threshold is met and redraws the bar. Every level change goes through
 * SetDisasterLVOnly, which updates the letter, clock and save data; SetDisasterLV also plays the
 * level's timeline.
 */
#include "game/city/thrill/thrill_manager.h"

#include "engine/content/describe.h"
#include "engine/ui/image.h"
#include "game/city/clock/time_manager.h"
#include "game/city/cutscenes/city_timeline_manager.h"
#include "game/city/eras/era_manager.h"
#include "game/creature/brambok_manager.h"
#include "game/shell/data/data_asset_manager.h"
#include "game/shell/save/save_data_manager.h"
#include "kits/tween/tween.h"

namespace game {
namespace {

constexpr float kFrontLag = 0.05f;  // of the whole bar
constexpr float kPunch = 0.7f;
constexpr float kPunchSeconds = 0.1f;

const EnemySpawnTable& SpawnTable() {
    const EnemyDataScriptable& data = DataAssetManager::EnemyData();
    return EraManager::CurrentEra() == EraType::Normal ? data.EnemySpawnList : data.EnemySpawnList_Future;
}

// The level's number is the index into both the thresholds and the letter sprites, so these must
// be in the order of the levels.
size_t Index(DisasterLevel level) {
    return static_cast<size_t>(level);
}

}  // namespace

REGISTER_TYPE(ThrillManager);

void ThrillManager::Describe(Fields<ThrillManager>& f) {
    f.Field("CurrentDisasterLV", &ThrillManager::CurrentDisasterLV);
    f.Required("AlphabetSprites", &ThrillManager::AlphabetSprites);
    f.Watch("CurrentThrill", &ThrillManager::CurrentThrill);
    f.Field("NecessaryThrill", &ThrillManager::NecessaryThrill);
    f.Required("DisasterLVImage_Front", &ThrillManager::DisasterLVImage_Front);
    f.Required("DisasterLVImage_Front2", &ThrillManager::DisasterLVImage_Front2);
    f.Required("DisasterLVImage_Back", &ThrillManager::DisasterLVImage_Back);
    f.Field("maxLevel", &ThrillManager::maxLevel);
    f.Action("AddThrill", &ThrillManager::AddThrill);
    f.Action("SetDisasterLV", &ThrillManager::SetDisasterLV);
    f.Action("SetDisasterLVOnly", &ThrillManager::SetDisasterLVOnly);
}

void ThrillManager::Start() {
    // Whatever was set in the content is replaced by the table's rows.
    NecessaryThrill.clear();
    for (const EnemySpawn& row : SpawnTable().rows) NecessaryThrill.push_back(row.NecessaryThrill);
    SetDisasterLV(CurrentDisasterLV);
    ThirillBarUpdate();
}

void ThrillManager::AddThrill(float addThrill) {
    if (CurrentDisasterLV == maxLevel || BrambokManager::StateEquals(DSTATE::Dead)) return;
    Object& letter = DisasterLVImage_Back->Owner();
    // On real time, or the thrill that starts a cut-scene would leave the letter swollen until after it.
    Tween::PunchScale(letter, Vec3(kPunch), kPunchSeconds, 1, 0).RealTime().OnComplete(*this, [this] {
        // Leaves the letter at exactly its normal size, whatever its scale was when the punch
        // began.
        DisasterLVImage_Back->Owner().SetLocalScale(kOne);
    });
    CurrentThrill += addThrill;
    if (DisasterLVUpCheck()) DisasterLVUp();
    ThirillBarUpdate();
}

bool ThrillManager::DisasterLVUpCheck() const {
    // The entry at a level is the total at which that level is left, not the one at which it is
    // reached.
    return CurrentThrill >= NecessaryThrill.at(Index(CurrentDisasterLV)) && CurrentDisasterLV < maxLevel;
}

void ThrillManager::DisasterLVUp() {
    size_t level = 0;
    // Checks from the bottom, so one large gain can pass several levels. With thresholds of 10,
    // 30, 60 and 60, a total of 35 gives level 2. The last entry is left out, as there is no level
    // beyond it, and the thresholds must not decrease.
    for (size_t i = 0; i + 1 < NecessaryThrill.size(); ++i) {
        if (CurrentThrill >= NecessaryThrill[i]) level = i + 1;
    }
    SetDisasterLV(std::min(static_cast<DisasterLevel>(level), maxLevel));
}

void ThrillManager::ThirillBarUpdate() {
    const size_t level = Index(CurrentDisasterLV);
    const float from = level > 0 ? NecessaryThrill.at(level - 1) : 0;
    const float to = NecessaryThrill.at(level);
    // The share of the way from the last threshold to the next: between 10 and 30, a total of 25
    // gives 0.75, and the front image gets 0.7. Equal thresholds would divide by zero, so they
    // give an empty bar.
    const float fill = from == to ? 0 : (CurrentThrill - from) / (to - from);
    DisasterLVImage_Front->SetFillAmount(fill - kFrontLag);
    DisasterLVImage_Front2->SetFillAmount(fill);
}

void ThrillManager::SetDisasterLV(DisasterLevel level) {
    SetDisasterLVOnly(level);
    // Comes after the level is set, since it passes the new CurrentDisasterLV.
    if (const auto cutScenes = CityTimelineManager::Instance()) cutScenes->PlayTimeline(CurrentDisasterLV);
}

void ThrillManager::SetDisasterLVOnly(DisasterLevel level) {
    const EraType era = EraManager::CurrentEra();
    CurrentDisasterLV = level;
    SetLVSprite(level);
    // Only the normal era ties the hour to the level.
    if (era == EraType::Normal) SetTime(level);
    if (level == DisasterLevel::B) SaveKeyUtility::SetIsReachedLV_B(era, true);
    if (level == maxLevel) ReachTopLevel();
}

void ThrillManager::SetLVSprite(DisasterLevel level) {
    for (const auto& image : {DisasterLVImage_Front, DisasterLVImage_Front2, DisasterLVImage_Back})
        image->SetSprite(AlphabetSprites.at(Index(level)));
}

void ThrillManager::SetTime(DisasterLevel level) {
    TimeManager::ChangeTime(SpawnTable()[level].Hour, 0);
}

void ThrillManager::ReachTopLevel() {
    const EraType era = EraManager::CurrentEra();
    // Each era has its own save key, so reaching the top in one does not count for the other.
    if (era == EraType::Normal) SaveDataManager::Instance()->Save(SaveKeyUtility::ReachedLV_A, true);
    if (era == EraType::Future) SaveDataManager::Instance()->Save(SaveKeyUtility::ReachedLV_A_Future, true);
    DisasterLVImage_Front->SetFillAmount(0);
    DisasterLVImage_Front2->SetFillAmount(0);
}

}  // namespace game
