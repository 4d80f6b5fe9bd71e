/*
 * Keeps the creature's health, shows it on the bar and carries out its death. Changes come in
 * through ChangeHP, which scales them, caps the result and redraws the bar. When health runs out
 * it calls DeerDie, which shows the panel, dismounts, sets the Dead state and throws the body a
 * little. From then on the Dead state makes ChangeHP ignore further changes.
 */
#include "game/creature/health/d_status.h"

#include "engine/content/describe.h"
#include "game/combat/damage/damage_manager.h"
#include "game/combat/equipment/d_equip_checker.h"
#include "game/creature/brambok_manager.h"
#include "game/shell/data/data_asset_manager.h"
#include "game/shell/menus/ui_manager.h"
#include "kits/tween/tween.h"

namespace game {
namespace {

constexpr int kHeartHP = 30;
constexpr float kPunch = 1.1f;
constexpr float kPunchTime = 0.1f;  // seconds

void ShowDeathPanel() {
    const auto ui = UIManager::Instance();
    // Without a UI there is no panel, but the rest of the death goes ahead.
    if (!ui) return;
    // Before the panel gathers its buttons for keys and pad.
    if (DEquipChecker::IsSavedEquipedItemIndex() && ui->WeaponSaveButton)
        ui->WeaponSaveButton->SetActive(false);
    ui->DiedPanel->SetActive(true);
}

}  // namespace

REGISTER_TYPE(DStatus);

void DStatus::Describe(Fields<DStatus>& f) {
    f.Field("DeerHP", &DStatus::DeerHP);
    f.Field("MaxHP", &DStatus::MaxHP);
    f.Field("Durability", &DStatus::Durability);
    f.Action("ChangeHP", &DStatus::ChangeHP);
    f.Action("KillDeer", &DStatus::KillDeer);
    f.Action("ChangeHeartSize", &DStatus::ChangeHeartSize);
}

void DStatus::Start() {
    if (const auto ui = UIManager::Instance()) HPBar = ui->HPBar;
    // Taken while the bar is at rest; ShowHealth punches from this scale and returns to it, so
    // quick changes cannot make the bar grow.
    if (HPBar) barScale = HPBar->Owner().LocalScale();
}

void DStatus::ChangeHP(float changeValue) {
    if (BrambokManager::StateEquals(DSTATE::Dead)) return;
    // Healing is divided too. With Durability 2, a change of -40 takes 20 points; Durability must
    // not be 0.
    DeerHP += changeValue / Durability;
    if (DeerHP <= 0) DeerDie();
    DeerHP = std::min(DeerHP, static_cast<float>(MaxHP));
    ShowHealth();
}

void DStatus::ShowHealth() {
    if (!HPBar) return;
    // Cut to a whole percent: 50 of 90 shows 55, and less than one percent shows 0 while the
    // creature still lives.
    HPBar->SetValue(static_cast<int>(DeerHP / static_cast<float>(MaxHP) * 100));
    Tween::PunchScale(HPBar->Owner(), barScale * kPunch, kPunchTime, 1, 0).OnComplete(*this, [this] {
        HPBar->Owner().SetLocalScale(barScale);
    });
}

void DStatus::ChangeHeartSize(int heartCount) {
    // Four hearts make 120 points, and the change also fills health up.
    MaxHP = kHeartHP * heartCount;
    DeerHP = static_cast<float>(MaxHP);
}

void DStatus::DeerDie() {
    Log("DeerDie");
    ShowDeathPanel();
    DeerHP = 0;
    BrambokManager::Instance()->Dismount();
    BrambokManager::Instance()->CurrentSTATE.SetValueIfNotEqual(DSTATE::Dead);
    StartRoutine(ThrowBody());
}

Routine DStatus::ThrowBody() {
    co_await EndOfFrame();
    DamageManager::BlowOff(Owner().Up(), DataAssetManager::Constant().FORCE_SMALL);
}

}  // namespace game
