/*
 * Carries out what animation events and the state graph ask of one deer: shots, drops, sounds and
 * dodges. A hit on the tagged trigger goes through Notify to Dodge, which sends the graph to its
 * dodge state, and HitCheck switches that trigger's object on and off. Start notes whether the era
 * is space, and that flag holds back the health bar, the drops and HitCheck.
 */
#include "game/combat/bosses/boss_deer.h"

#include "engine/content/describe.h"
#include "game/city/eras/era_manager.h"
#include "game/combat/bosses/boss_hp_manager.h"
#include "game/combat/effects/item_drop_manager.h"
#include "game/combat/enemies/enemy_gun.h"
#include "game/shell/audio/sound_manager.h"
#include "kits/state_graph/state_graph.h"

namespace game {

REGISTER_TYPE(BossDeer);

void BossDeer::Describe(Fields<BossDeer>& f) {
    f.Required("graph", &BossDeer::graph);
    f.Required("gunR", &BossDeer::gunR);
    f.Required("gunL", &BossDeer::gunL);
    f.Field("hitChecker", &BossDeer::hitChecker);
    f.Field("dropPosition", &BossDeer::dropPosition);
    f.Field("isDeer2", &BossDeer::isDeer2);
    f.Action("Fire_Both", &BossDeer::Fire_Both);
    f.Action("Fire_R", &BossDeer::Fire_R);
    f.Action("Fire_L", &BossDeer::Fire_L);
    f.Action("DropGun", &BossDeer::DropGun);
    f.Action("DropKatana", &BossDeer::DropKatana);
    f.Action("DropLightSaber", &BossDeer::DropLightSaber);
    f.Action("SoundHead", &BossDeer::SoundHead);
    f.Action("SoundKatana", &BossDeer::SoundKatana);
    f.Action("SoundLightSaber", &BossDeer::SoundLightSaber);
}

void BossDeer::Start() {
    isSpace = EraManager::CurrentEra() == EraType::Space;
    // Without a position of their own, drops fall where the deer stands.
    if (!dropPosition) dropPosition = Owner();
    if (!isSpace) BossHPManager::DisplayHealthBar(100, EnemyType::Deer_Future);
}

void BossDeer::ResetGraph() {
    graph->GoTo("Appear");
}

void BossDeer::HitCheck(bool enable) {
    // The checker is an optional field, unlike the guns and the graph, hence the test for it.
    if (!isSpace && hitChecker) hitChecker->SetActive(enable);
}

void BossDeer::Dodge() {
    graph->GoTo("Dodge");
}

void BossDeer::Fire_Both() {
    Fire_R();
    Fire_L();
}

void BossDeer::Fire_R() {
    gunR->Fire();
}

void BossDeer::Fire_L() {
    gunL->Fire();
}

void BossDeer::DropGun() {
    // The test for space comes first, so the first-drop flag is not spent there. Elsewhere the
    // first call drops the gun and later ones do nothing, while the katana and the light saber
    // below drop on every call.
    if (isSpace || !std::exchange(isFirstDropGun, false)) return;
    ItemDropManager::Instance()->Drop(isDeer2 ? DEquipType::AK47 : DEquipType::DesertEagle,
                                      dropPosition->Position());
}

void BossDeer::DropKatana() {
    if (!isSpace) ItemDropManager::Instance()->DropKatana(dropPosition->Position());
}

void BossDeer::DropLightSaber() {
    if (!isSpace) ItemDropManager::Instance()->DropLightSaber(dropPosition->Position());
}

void BossDeer::SoundHead() {
    SoundManager::PlaySound(Sfx::Jab);
}

REGISTER_TYPE(BossDeerHitChecker);

void BossDeerHitChecker::Describe(Fields<BossDeerHitChecker>& f) {
    f.Required("bossDeer", &BossDeerHitChecker::bossDeer);
}

bool BossDeerHitChecker::Notify(Object& reached) {
    if (!reached.HasTag("BossDeerHitChecker")) return false;
    // The result speaks for the tag alone: a tagged object without the component still gives true,
    // though no deer dodges.
    if (const auto checker = reached.GetComponent<BossDeerHitChecker>()) checker->OnHit();
    return true;
}

}  // namespace game
