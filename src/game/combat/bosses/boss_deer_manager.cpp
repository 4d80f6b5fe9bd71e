/*
 * Steers the fight from the deer's health and keeps a count of attempts in the save. Check takes a
 * reading to the bar, then to the mid-fight scene and then to the ending. Each scene plays at most
 * once, neither starts after Dead, and the ending waits until both deer are down. Start turns the
 * saved count into hearts, Dead raises it and the ending puts it back to 1.
 */
#include "game/combat/bosses/boss_deer_manager.h"

#include "engine/content/describe.h"
#include "engine/ui/widgets/bar.h"
#include "game/city/cutscenes/city_timeline_manager.h"
#include "game/combat/bosses/boss_deer.h"
#include "game/combat/bosses/boss_hp_manager.h"
#include "game/combat/enemies/enemy_controller.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/health/d_status.h"
#include "game/shell/audio/bgm_manager.h"
#include "game/shell/save/save_data_manager.h"

namespace game {
namespace {

constexpr int kStandHP = 50;
constexpr int kUsualHearts = 3;
constexpr int kMostHearts = 25;

void SaveLoseCount(int count) {
    SaveDataManager::Instance()->Save(SaveKeyUtility::FutureDeerLoseCount, count);
}

}  // namespace

REGISTER_TYPE(BossDeerManager);

void BossDeerManager::Describe(Fields<BossDeerManager>& f) {
    using Self = BossDeerManager;
    f.Required("deer1", &Self::deer1);
    f.Required("deer2", &Self::deer2);
    f.Required("bossDeer1", &Self::bossDeer1);
    f.Watch("IsPlayed_Stand", &Self::IsPlayed_Stand);
    f.Watch("IsPlayed_End", &Self::IsPlayed_End);
    f.Required("deer1HP", &Self::deer1HP);
    f.Required("deer2HP", &Self::deer2HP);
    f.Required("deer2HPObject", &Self::deer2HPObject);
    f.Required("repeated", &Self::repeated);
    f.Watch("hCount", &Self::hCount);
    f.Watch("isDead", &Self::isDead);
    f.Action("PlayBGM", &Self::PlayBGM);
    f.Action("PlayBGM_2", &Self::PlayBGM_2);
}

void BossDeerManager::Start() {
    BossHPManager::DisplayHealthBar(100, EnemyType::Deer_Future);
    hCount = SaveDataManager::Instance()->Load(SaveKeyUtility::FutureDeerLoseCount, 1);
    isDead = false;
    // Counts of 1 to 3 leave the hearts as they are; a 4 sets both the repeated image and the
    // creature's heart size to 4.
    if (hCount <= kUsualHearts) return;
    // A saved 26 becomes 25 here, and Dead then saves 26 again, so the count does not run away.
    hCount = std::min(kMostHearts, hCount);
    repeated->repeatCount = hCount;
    BrambokManager::Instance()->DStatusScript->ChangeHeartSize(hCount);
}

void BossDeerManager::Check(const EnemyController& deer) {
    // The cast drops the fraction, so a health of 0.6 draws an empty bar although the ending still
    // waits for 0.
    ChangedHP(static_cast<int>(deer.HP), deer.isBoss);
    // This has to come before the ending. A blow that takes the first deer from 60 to -10 is set
    // back to 50 here, so the next test no longer finds it dead.
    if (deer.HP <= kStandHP) PlayTimeline_Stand();
    if (deer.HP <= 0) PlayTimeline_End();
}

void BossDeerManager::ChangedHP(int hp, bool isDeer2) {
    const auto self = Instance();
    if (!self) return;
    Log("BossDeer ChangedHP : {}  {}", hp, isDeer2);
    (isDeer2 ? self->deer2HP : self->deer1HP)->SetValue(hp);
}

void BossDeerManager::PlayTimeline_Stand() {
    const auto self = Instance();
    if (!self || self->IsPlayed_Stand || self->isDead) return;
    // The walk transition in the deer's graph reads this flag to pick the second half's state, so
    // it is set before the graph is restarted below.
    self->IsPlayed_Stand = true;
    CityTimelineManager::Instance()->PlayTimeline(PlayableType::BossDeerStand);
    self->deer2HPObject->SetActive(true);
    self->deer1->HP = kStandHP;
    // Check drew the bar from the reading before this reset, so it is drawn again.
    ChangedHP(kStandHP, false);
    self->bossDeer1->ResetGraph();
}

void BossDeerManager::PlayTimeline_End() {
    const auto self = Instance();
    // Either deer may fall last, so both are read here and not just the one that was hit.
    if (!self || self->IsPlayed_End || self->isDead || self->deer1->HP > 0 || self->deer2->HP > 0) return;
    self->IsPlayed_End = true;
    // The same value that Start falls back on, so a win takes away the extra hearts for the next
    // fight.
    SaveLoseCount(1);
    CityTimelineManager::Instance()->PlayTimeline(PlayableType::BossDeerEnd);
}

void BossDeerManager::Dead() {
    SaveLoseCount(hCount + 1);
    isDead = true;
}

void BossDeerManager::PlayBGM() {
    BGMManager::PlayBGM_BossDeer();
}

void BossDeerManager::PlayBGM_2() {
    BGMManager::PlayBGM_BossDeer2(false);
}

}  // namespace game
