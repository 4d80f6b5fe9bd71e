/*
 * Static calls reach the manager in the scene and set the bar's value, its visibility and the
 * boss's name. The names are touched only when `currentBoss` changes, so a boss can report its
 * health often at little cost.
 */
#include "game/combat/bosses/boss_hp_manager.h"

#include "engine/content/describe.h"
#include "engine/ui/widgets/bar.h"

namespace game {

REGISTER_TYPE(BossHPManager);

void BossHPManager::Describe(Fields<BossHPManager>& f) {
    f.Required("BossHPObject", &BossHPManager::BossHPObject);
    f.Required("energyBar", &BossHPManager::energyBar);
    f.Field("BossNameList", &BossHPManager::BossNameList);
    f.Watch("currentBoss", &BossHPManager::currentBoss);
}

// A boss that happens to start first has already asked for the bar.
void BossHPManager::Start() {
    if (currentBoss == EnemyType::Other) HideHealthBar();
}

void BossHPManager::DisplayHealthBar(int leftHP, EnemyType bossType) {
    const auto self = Instance();
    if (!self) return;
    self->energyBar->SetValue(leftHP);
    // At 0 the object is hidden but `currentBoss` stays, so the same boss can show the bar again
    // with its name still set.
    self->BossHPObject->SetActive(leftHP > 0);
    if (bossType != self->currentBoss) self->ShowName(bossType);
}

void BossHPManager::HideHealthBar() {
    if (const auto self = Instance()) self->BossHPObject->SetActive(false);
}

void BossHPManager::ShowName(EnemyType bossType) {
    currentBoss = bossType;
    // Goes through the whole list so that the previous boss's name goes off in the same pass.
    for (const auto& [type, name] : BossNameList) name->SetActive(type == bossType);
}

}  // namespace game
