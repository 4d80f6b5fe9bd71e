/*
 * Walks the player's input through an ordered chain once a frame. Pop-ups, death, cutscenes and
 * menus come first and can end the chain, so that what lies under them gets no press; the
 * creature's controls come next, and the zone gets what they leave. The flag isAttacking carries
 * the attack button's state between frames, so that its release is noticed wherever the press was
 * handled. The handlers past Start rely on the creature reference that it stores.
 */
#include "game/creature/d_input_manager.h"

#include "engine/content/describe.h"
#include "game/city/cutscenes/city_timeline_manager.h"
#include "game/city/eras/era_manager.h"
#include "game/city/vehicles/d_rider.h"
#include "game/city/zones/zone_manager.h"
#include "game/combat/enemies/spawning/enemy_editor_manager.h"
#include "game/combat/equipment/d_equip_checker.h"
#include "game/combat/grabbing/d_grab_checker.h"
#include "game/combat/grabbing/d_treasure_checker.h"
#include "game/creature/attack/d_attack.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/health/d_status.h"
#include "game/creature/neck/head_controller.h"
#include "game/creature/skins/d_mesh.h"
#include "game/publisher/ads/game_ad_manager.h"
#include "game/publisher/rewards/ad_manager.h"
#include "game/shell/achievements/steam_achievements.h"
#include "game/shell/helpers/free_cursor.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/menus/menu_manager.h"
#include "game/shell/save/save_keys.h"
#include "game/shell/scenes/scene_changer.h"
#include "game/shell/scenes/time_scale_manager.h"
#include "game/shell/settings/settings_gui_manager.h"
#include "game/shell/settings/settings_manager.h"

namespace game {
namespace {

using InputUtility::GetButtonDown;
using InputUtility::GetButtonUp;

// Real seconds.
constexpr float kMenuDelay = 2;
constexpr float kInputBlock = 0.1f;

// Missing settings count as switched off.
bool VibrationIsOn() {
    const Settings* settings = SettingsManager::DSettings();
    return settings && settings->Vibration;
}

}  // namespace

REGISTER_TYPE(DInputManager);

void DInputManager::Describe(Fields<DInputManager>& f) {
    f.Field("IsGameFinished", &DInputManager::IsGameFinished);
    f.Watch("IsEnableInput", &DInputManager::IsEnableInput);
    f.Action("PressedRetryButton", &DInputManager::PressedRetryButton);
    f.Action("PressedRetryButton_WithW", &DInputManager::PressedRetryButton_WithW);
    f.Action("PressedTitleButton", &DInputManager::PressedTitleButton);
}

// The earlier stop must be killed, or it would cut the new rumble short. With one second asked for
// at 0 and again at 0.5, the motors stop at 1.5, not at 1.
void DInputManager::Vibrate(float leftIntensity, float rightIntensity, float time) {
    const Ref<DInputManager> self = Instance();
    if (!self || !VibrationIsOn()) return;
    Input::Vibrate(leftIntensity, rightIntensity);
    self->rumbleStop.Kill();
    self->rumbleStop = Tween::DelayedCall(*self, time, [] { Input::Vibrate(0, 0); }).RealTime();
}

// Sets no stop of its own, so the rumble lasts until another call or a stop still pending from the
// timed form.
void DInputManager::Vibrate(float leftIntensity, float rightIntensity) {
    if (VibrationIsOn()) Input::Vibrate(leftIntensity, rightIntensity);
}

void DInputManager::InputStopMoment() {
    if (const Ref<DInputManager> self = Instance()) self->StartRoutine(self->InputStopOneFrame());
}

// A call made while input is already off leaves at once. It neither lengthens the block nor
// switches input back on when something else had turned it off. The wait is in real time, so it
// also ends while the game is paused.
Routine DInputManager::InputStopOneFrame() {
    if (!BrambokManager::Instance() || !IsEnableInput) co_return;
    IsEnableInput = false;
    co_await WaitRealSeconds(kInputBlock);
    IsEnableInput = true;
}

void DInputManager::PressedRetryButton() {
    SaveKeyUtility::ResetEquip();
    GameAdManager::Instance()->ShowInterstitial();
    SceneChanger::Reload();
}

void DInputManager::PressedRetryButton_WithW() {
    AdManager::Instance()->ShowReward(RewardType::Equip);
}

void DInputManager::PressedTitleButton() {
    SaveKeyUtility::ResetEquip();
    GameAdManager::Instance()->ShowInterstitial();
}

void DInputManager::Start() {
    Vibrate(0, 0, 0);
    // Until then Check_Menu refuses, and a Menu press goes on down the chain.
    AfterReal(kMenuDelay, [this] { isEnableMenu = true; });
    d = BrambokManager::Instance();
}

// The two finish checks stand ahead of the menus, so letting go of a button is still acted on
// while a panel is open. The menus in turn stand ahead of the time scale test, as they have to
// answer in a paused game.
void DInputManager::UpdateInput() {
    if (!IsEnableInput || EraManager::IsTravering()) return;
    Check_Cursor();
    if (Check_Reward() || Check_Dead()) return;
    Check_GameFinished();
    if (Check_Timeline()) return;
    Check_AttackFinish();
    Check_HumanFinish();
    if (Check_Achievements() || Check_Settings() || Check_Menu()) return;
    if (Check_EnemyEditor()) return;
    if (TimeScaleManager::TimeScale() == 0) return;
    if (Check_SkinFinish()) return;
    if (Check_BRAMBOK()) return;
    Check_Zone();
}

void DInputManager::Check_Cursor() {
    FreeCursor();
}

/// The pause menu must not open over a pop-up: closing it would restart the game behind.
bool DInputManager::Check_Reward() {
    if (!AdManager::IsOpen()) return false;
    if (GetButtonDown("Menu") || InputUtility::GetButtonDown_Cancel()) AdManager::Instance()->Back();
    return true;
}

// Health at zero counts as dead even if the state has not changed yet.
bool DInputManager::Check_Dead() {
    const Ref<BrambokManager> creature = BrambokManager::Instance();
    const bool isDead = BrambokManager::StateEquals(DSTATE::Dead) ||
                        (creature && creature->DStatusScript && creature->DStatusScript->DeerHP <= 0);
    if (!isDead) return false;
    if (GetButtonDown("Menu")) SceneChanger::Reload();
    return true;
}

void DInputManager::Check_GameFinished() const {
    if (IsGameFinished && GetButtonDown("Menu")) SceneChanger::Reload();
}

// Compares the last known state with the button now: held, then up, calls AttackFinish once, and
// further frames with it up call nothing. If the chain stopped earlier during the release, the
// flag is still set and the finish comes when the chain next gets here.
void DInputManager::Check_AttackFinish() {
    const bool wasAttacking = std::exchange(isAttacking, InputUtility::GetButton("Attack"));
    if (wasAttacking && !isAttacking) d->AttackFinish();
}

// Human form lasts only as long as its button is held; this looks at the held state, so a release
// missed during a cutscene still takes effect.
void DInputManager::Check_HumanFinish() {
    if (!BrambokManager::StateEquals(DSTATE::Human) || InputUtility::GetButton("Human")) return;
    d->BecomeDeerFrom(DSTATE::Human);
    d->DGrabCheckerScript->DontGrab();
}

bool DInputManager::Check_Timeline() {
    const auto cutScenes = CityTimelineManager::Instance();
    if (!cutScenes || !cutScenes->IsTimelinePlaying()) return false;
    if (GetButtonDown("Menu")) cutScenes->SkipTimeline();
    return true;
}

bool DInputManager::Check_Achievements() {
    if (!SteamAchievements::IsOpen()) return false;
    if (GetButtonDown("Menu")) SteamAchievements::Instance()->DoAchievements(false);
    return true;
}

// Unlike the other panels, an open editor stops the chain only on the cancel press; other input
// goes on to the checks below.
bool DInputManager::Check_EnemyEditor() {
    if (!EnemyEditorManager::IsOpen() || !InputUtility::GetButtonDown_Cancel()) return false;
    EnemyEditorManager::Instance()->ChangeSettings(false);
    return true;
}

// Holds the chain for as long as the panel is open, pressed or not.
bool DInputManager::Check_Settings() {
    if (!SettingsGUIManager::IsOpen()) return false;
    if (GetButtonDown("Menu")) SettingsGUIManager::Instance()->DoSettings(false);
    if (InputUtility::GetButtonDown_Cancel()) SettingsGUIManager::Instance()->ChangeSettings(false);
    return true;
}

bool DInputManager::Check_Menu() const {
    if (!isEnableMenu || !MenuManager::Instance() || !GetButtonDown("Menu")) return false;
    MenuManager::DoMenu();
    return true;
}

// The reset is tried only on a press. If it answers false, the same press goes on to the head in
// Check_BRAMBOK.
bool DInputManager::Check_SkinFinish() {
    return GetButtonDown("Neck") && d->DMeshScript->SkinReset(true);
}

// Offers a Mount press to the treasure, then the equipment, then the rider, and stops at the first
// that takes it. If all three decline, the method ends in false by every path, which lets
// Check_Zone have the press.
bool DInputManager::Check_BRAMBOK() {
    if (GetButtonDown("Mount") && d->DTreasureChecker->GetButtonDown_Mount()) return true;
    DEquipChecker& equipment = *d->DEquipCheckerScript;
    if (GetButtonDown("Mount") && equipment.GetButtonDown_Mount()) return true;
    if (GetButtonDown("Mount") && d->DRiderScript->GetButtonDown_Mount()) return true;
    if (InputUtility::GetButton("Mount")) equipment.GetButton_Mount();
    if (GetButtonUp("Mount")) equipment.GetButtonUp_Mount();

    if (BrambokManager::StateEquals(DSTATE::Ride)) Check_Ride();
    if (BrambokManager::StateEquals(DSTATE::Human)) Check_Human();
    HeadController& head = *d->HeadControllerScript;
    // Neck, jump, changing form and attack from here on all need the head to be free.
    if (!head.CanHeadLong()) return false;
    if (GetButtonDown("Jump")) {
        head.GetButtonDown_Jump();
        d->DAttackScript->GetButtonUp_Attack(true);
    }
    if (GetButtonDown("Neck")) {
        head.GetButtonDown_Neck();
    } else if (GetButtonUp("Neck")) {
        head.GetButtonUp_Neck();
    }
    if (BrambokManager::StateEquals(DSTATE::Normal) && GetButtonDown("Human")) {
        d->BecomeHuman();
        d->DGrabCheckerScript->GetButtonDown_Human();
    }
    if (GetButtonDown("Attack")) {
        // A press that is over within its frame must be seen to end too.
        isAttacking = true;
        // Equipment has first claim on the press; the creature's own attack starts only if it
        // declines.
        if (!equipment.GetButtonDown_Attack()) d->DAttackScript->GetButtonDown_Attack();
    }
    return false;
}

void DInputManager::Check_Zone() {
    if (GetButtonDown("Mount")) ZoneManager::LoadZoneScnene();
}

// The stick is passed on every frame, centred or not, and before the attack test, which returns
// early.
void DInputManager::Check_Ride() {
    Check_Dragon();
    if (GetButtonDown("Jump")) {
        d->DRiderScript->GetButtonDown_Jump();
        d->DAttackScript->GetButtonUp_Attack(true);
    }
    const Vec2 stick = InputUtility::LeftStick();
    d->DRiderScript->Update_Rider(stick.x, stick.y);
    if (!GetButtonDown("Attack")) return;
    isAttacking = true;
    d->DRiderScript->GetButtonDown_Attack();
}

// Jump and Attack appear here as releases only, because Check_Ride sends their presses.
void DInputManager::Check_Dragon() {
    const DRider& rider = *d->DRiderScript;
    if (GetButtonUp("Jump")) rider.GetButtonUp_Jump();
    if (GetButtonDown("Human")) rider.GetButtonDown_Human();
    if (GetButtonUp("Human")) rider.GetButtonUp_Human();
    if (GetButtonUp("Attack")) rider.GetButtonUp_Attack();
    if (GetButtonDown("Neck")) rider.GetButtonDown_Neck();
}

void DInputManager::Check_Human() {
    if (GetButtonDown("Jump")) d->DAttackScript->GetButtonUp_Attack(true);
    if (!GetButtonDown("Attack")) return;
    isAttacking = true;
    d->DAttackScript->GetButtonDown_Attack();
}

}  // namespace game
