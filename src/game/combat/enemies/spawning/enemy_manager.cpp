/*
 * Spawns a disaster level's enemies one per frame from the era's table, with the editor's counts
 * in place of the table's where an editor exists. Both spawning routes end in the three-argument
 * EnemySpawn, which raises EnemyCount and parents the new enemy under SpawnParentManager. Death
 * handlers then lower the count, show the extinction banners and trim the pile of bodies.
 * SpawnParentManager must therefore exist in the scene before anything spawns or dies.
 */
#include "game/combat/enemies/spawning/enemy_manager.h"

#include "engine/animation/animator.h"
#include "engine/content/describe.h"
#include "engine/ui/text.h"
#include "game/city/eras/era_manager.h"
#include "game/city/thrill/thrill_manager.h"
#include "game/combat/enemies/spawning/enemy_editor_manager.h"
#include "game/publisher/ads/game_ad_manager.h"
#include "game/publisher/analytics/sdks.h"
#include "game/shell/audio/bgm_manager.h"
#include "game/shell/data/data_asset_manager.h"
#include "game/shell/scheduling/update_from_ex.h"
#include "game/sidescenes/extras/dlc_parent.h"

namespace game {
namespace {

constexpr size_t kMostBodies = 100;
constexpr int kDolphins = 3;

void ShowBanner(const Ref<Animator>& banner) {
    if (banner) banner->SetTrigger("Start");
}

}  // namespace

REGISTER_TYPE(SpawnParentManager);
REGISTER_TYPE(EnemyManager);

void SpawnParentManager::Describe(Fields<SpawnParentManager>& f) {
    f.Required("Vehicles", &SpawnParentManager::Vehicles);
    f.Required("Enemies", &SpawnParentManager::Enemies);
    f.Required("DiedBodies", &SpawnParentManager::DiedBodies);
}

void EnemyManager::Describe(Fields<EnemyManager>& f) {
    f.Field("EnemySpawnPositionList", &EnemyManager::EnemySpawnPositionList);
    f.Field("ExtinctionAnimator", &EnemyManager::ExtinctionAnimator);
    f.Field("ExtinctionAnimator_Dolphin", &EnemyManager::ExtinctionAnimator_Dolphin);
    f.Field("ExtinctionAnimator_Tornade", &EnemyManager::ExtinctionAnimator_Tornade);
    f.Field("ExtinctTime", &EnemyManager::ExtinctTime);
    f.Watch("EnemyCount", &EnemyManager::EnemyCount);
    // The actions bind to SpawnLevel and SpawnAt because the overloaded EnemySpawn has no single
    // address to pass here.
    f.Action("EnemySpawn", &EnemyManager::SpawnLevel);
    f.Action("EnemySpawnAt", &EnemyManager::SpawnAt);
}

Prefab EnemyManager::EnemyPrefabFromType(EnemyType enemyType) {
    return DataAssetManager::EnemyData().EnemyList[enemyType].EnemyPrefab;
}

bool EnemyManager::IsPolice(EnemyType enemyType) {
    return DataAssetManager::EnemyData().EnemyList[enemyType].IsPolice;
}

Routine EnemyManager::SpawnLevel(DisasterLevel level) {
    const EraType era = EraManager::CurrentEra();
    if (era != EraType::Normal && era != EraType::Future) co_return;
    // The list is copied into the routine, which is suspended many times before it has finished
    // with it.
    const auto kinds = SpawnTableOfEra()[level].EnemySpawnCountList;
    for (const EnemySpawnCount& kind : kinds) {
        const Ref<EnemyEditorManager> editor = EnemyEditorManager::Instance();
        const int count = editor ? editor->Count(kind.Count, level, kind.enemyType) : kind.Count;
        for (int i = 0; i < count; ++i) {
            co_await EndOfFrame();
            // This must come before the remainder below, which would otherwise divide by zero.
            if (EnemySpawnPositionList.empty()) {
                LogError("{}: there are no spawn positions", Owner().Path());
                co_return;
            }
            // With 3 positions and a count of 5, the enemies go to positions 0, 1, 2, 0, 1. The
            // next kind starts again at position 0.
            EnemySpawn(*EnemySpawnPositionList[i % EnemySpawnPositionList.size()], kind.enemyType, 1);
        }
    }
}

void EnemyManager::EnemySpawn(const Object& spawnTransform, EnemyType enemyType, int count) {
    for (int i = 0; i < count; ++i) {
        Instantiate(EnemyPrefabFromType(enemyType), spawnTransform.Position(), spawnTransform.Rotation(),
                    SpawnParentManager::Instance()->Enemies);
        ++EnemyCount;
    }
}

void EnemyManager::DiePoliceCheck(EnemyType enemyType) {
    // The order matters: a kind that is not police returns before the decrement. From a count of
    // 2, the first police death leaves 1 and stops here, and the second reaches 0 and goes on.
    if (!IsPolice(enemyType) || --EnemyCount > 0) return;
    // The decrement can take the count below zero, so it is brought back before the next spawn
    // adds to it.
    EnemyCount = 0;
    const Ref<ThrillManager> thrill = ThrillManager::Instance();
    if (!thrill || thrill->CurrentDisasterLV != DisasterLevel::A) BGMManager::PlayBGM(DisasterLevel::E);
    ShowBanner(ExtinctionAnimator);
    const int seconds = static_cast<int>(Time::RealNow() - extinctStartTime);
    if (ExtinctTime)
        ExtinctTime->SetText(fmt::format("{}:{:02}:{}", seconds / 3600, seconds / 60 % 60, seconds % 60));
    GameAdManager::Instance()->ShowInterstitial();
    Analytics().TrackEvent(fmt::format("DiePolice_{}", EnumName(enemyType)));
}

void EnemyManager::DieDLCCheck() {
    // Testing for equality makes this happen once, on the third death; a fourth moves the count to
    // 4 and returns.
    if (++dolphinCount != kDolphins) return;
    ShowBanner(ExtinctionAnimator_Dolphin);
    if (const auto extras = DLCParent::Instance()) extras->DieDolphin();
}

void EnemyManager::DieTornadeCheck() {
    ShowBanner(ExtinctionAnimator_Tornade);
    if (const auto extras = DLCParent::Instance()) extras->DieTornade();
}

void EnemyManager::EnemyDied(Object& body) {
    Object& bodies = *SpawnParentManager::Instance()->DiedBodies;
    body.SetParent(bodies);
    // Each call adds one body, so removing one is enough: the 101st arrives, child 0 leaves, and
    // 100 remain.
    if (bodies.Children().size() <= kMostBodies) return;
    Object& oldest = *bodies.Child(0);
    // Detaching first takes the body out of the children at once, whenever the destruction itself
    // takes effect.
    oldest.SetParent(nullptr);
    Destroy(oldest);
}

/// Shows the enemy count in the label on its object.
class EnemyCounter : public UpdateFromEx {
    void UpdateMe() override {
        if (!label) label = GetComponent<UIText>();
        const Ref<EnemyManager> manager = EnemyManager::Instance();
        if (manager) label->SetText(fmt::format("ENEMY:{}", manager->EnemyCount));
    }

    Ref<UIText> label;
};

REGISTER_TYPE(EnemyCounter);

}  // namespace game
