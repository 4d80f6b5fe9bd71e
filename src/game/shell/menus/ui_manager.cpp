/*
 * Starts the game's screen with its contextual elements hidden, switches the whole of it on and
 * off, and matches hints and buttons to a zone. After Awake has hidden the elements, other code
 * can show them through the public references. ZoneButtonActive works out the screen's part and
 * hands the touch part to ShowZoneAction; the touch buttons are reached through TouchButtonManager
 * and skipped when there is none.
 */
#include "game/shell/menus/ui_manager.h"

#include "engine/content/describe.h"
#include "game/city/eras/era_manager.h"
#include "game/creature/brambok_manager.h"
#include "game/creature/touch/touch_button_manager.h"
#include "game/shell/data/data_asset_manager.h"
#include "game/shell/save/save_keys.h"
#include "game/shell/ui/ui_helpers.h"

namespace game {
namespace {

int ActionFor(ZoneType zone) {
    if (zone == ZoneType::Bread) return TouchAction::Bread;
    // Rests on the order of ZoneType: whatever lies from ShowingFlight to ShowingFish, both
    // included, gives Key, so a zone added between them does too.
    return zone >= ZoneType::ShowingFlight && zone <= ZoneType::ShowingFish ? TouchAction::Key
                                                                            : TouchAction::Go;
}

void ShowZoneAction(bool active, ZoneType zone) {
    const auto touch = TouchButtonManager::Instance();
    if (!touch) return;
    // In the bread skin the bread zone has nothing to offer, so its button goes off even when
    // active is true.
    if (zone == ZoneType::Bread && BrambokManager::CurrentSkin() == SkinType::Bread) {
        return touch->ButtonSetActive_Action(false, TouchAction::Bread);
    }
    if (active) return touch->ButtonSetActive_Action(true, ActionFor(zone));
    // Leaving comes in as Other, which does not tell which button was on, so all three go off.
    for (const int action : {TouchAction::Go, TouchAction::Bread, TouchAction::Key}) {
        touch->ButtonSetActive_Action(false, action);
    }
}

}  // namespace

REGISTER_TYPE(UIManager);

void UIManager::Describe(Fields<UIManager>& f) {
    f.Required("MenuParent", &UIManager::MenuParent);
    f.Required("ShotTargetImage", &UIManager::ShotTargetImage);
    f.Required("HPBar", &UIManager::HPBar);
    f.Required("DeerHPBarCanvas", &UIManager::DeerHPBarCanvas);
    f.Required("MenuGuid", &UIManager::MenuGuid);
    f.Required("TutorialPanel", &UIManager::TutorialPanel);
    f.Required("ThirilLevel", &UIManager::ThirilLevel);
    f.Required("RideButton", &UIManager::RideButton);
    f.Required("GetOffButton", &UIManager::GetOffButton);
    f.Required("HaveButton", &UIManager::HaveButton);
    f.Required("GetUpButton", &UIManager::GetUpButton);
    f.Required("DiedPanel", &UIManager::DiedPanel);
    f.Required("TreasureButton", &UIManager::TreasureButton);
    f.Required("ZoneButton", &UIManager::ZoneButton);
    f.Required("EquipButton", &UIManager::EquipButton);
    f.Required("UnequipButton", &UIManager::UnequipButton);
    f.Required("DevelopperComment", &UIManager::DevelopperComment);
    f.Required("EnemyEditorVoice", &UIManager::EnemyEditorVoice);
    f.Required("UnderDevMark", &UIManager::UnderDevMark);
    f.Required("CivilButtonsPanel", &UIManager::CivilButtonsPanel);
    f.Required("TargetRobo", &UIManager::TargetRobo);
    f.Required("RoboButton", &UIManager::RoboButton);
    f.Required("CamDistanceButton", &UIManager::CamDistanceButton);
    f.Required("CautionZone_Reset", &UIManager::CautionZone_Reset);
    f.Required("CautionZone_Dog", &UIManager::CautionZone_Dog);
    f.Required("BeDeerButton", &UIManager::BeDeerButton);
    f.Required("CautionZone_TimeTravel", &UIManager::CautionZone_TimeTravel);
    f.Required("JumpButton", &UIManager::JumpButton);
    f.Required("UpDownButton", &UIManager::UpDownButton);
    f.Required("FlightUnitButton", &UIManager::FlightUnitButton);
    f.Required("DragonFlyButton", &UIManager::DragonFlyButton);
    f.Required("SushiExplodeButton", &UIManager::SushiExplodeButton);
    f.Required("CivilPanel", &UIManager::CivilPanel);
    f.Required("UnequipTimer", &UIManager::UnequipTimer);
    f.Required("MissileTargetParent", &UIManager::MissileTargetParent);
    f.Field("WeaponSaveButton", &UIManager::WeaponSaveButton);
    f.Field("CivilDeerifyTexts", &UIManager::CivilDeerifyTexts);
    f.Field("ZoneImages", &UIManager::ZoneImages);
    f.Field("FadeIn", &UIManager::FadeIn);
    f.Action("CanvasEnabled", &UIManager::CanvasEnabled);
    f.Action("ZoneButtonActive", &UIManager::ZoneButtonActive);
}

void UIManager::Awake() {
    SerializedSceneSingleton::Awake();
    // CanvasEnabled works on Instance(), not on this object, so a doomed one must stop before it.
    if (IsDoomed()) return;
    MenuGuid->Owner().SetActive(false);
    // Fetched before CanvasEnabled, which uses Canvas without a test.
    Canvas = GetComponent<engine::Canvas>();
    CanvasEnabled(DataAssetManager::BRAMBOKSetting().UIActive);
    // clang-format off
    SetActive(false, {
        RideButton, GetOffButton, HaveButton, TreasureButton, GetUpButton, DiedPanel, ZoneButton, EquipButton,
        UnequipButton, DevelopperComment, EnemyEditorVoice, UnderDevMark, CivilButtonsPanel, TargetRobo,
        RoboButton, CamDistanceButton, CautionZone_Reset, CautionZone_Dog, BeDeerButton,
        CautionZone_TimeTravel, JumpButton, UpDownButton, FlightUnitButton, DragonFlyButton,
        SushiExplodeButton});
    // clang-format on
    CivilPanel->Owner().SetActive(false);
    // The marks are hidden one by one, so the parent itself is left as it was.
    for (Object* mark : MissileTargetParent->Children()) mark->SetActive(false);
}

void UIManager::SetActive(bool active, const std::vector<Ref<UIAnimation>>& elements) {
    for (const Ref<UIAnimation>& element : elements) element->Owner().SetActive(active);
}

// Either half may be absent: a scene with touch controls but no UIManager still has them switched.
void UIManager::CanvasEnabled(bool enabled) {
    if (const auto ui = Instance()) {
        ui->Canvas->SetEnabled(enabled);
        ui->DeerHPBarCanvas->SetEnabled(enabled);
    }
    if (const auto touch = TouchButtonManager::Instance()) {
        touch->AllButtonSetActive(enabled);
        if (!enabled) touch->FinishAll();
    }
}

void UIManager::ZoneButtonActive(bool active, ZoneType zone) {
    // The cautions go by the zone alone and ignore active, so it takes a call with another zone,
    // such as Other, to hide them.
    const bool resets =
        zone == ZoneType::Othello || zone == ZoneType::AnimalPuzzle || zone == ZoneType::BossDeer;
    // Until LV_B is reached in the current era, EnemyEditor shows EnemyEditorVoice in place of
    // ZoneButton.
    const bool isLocked =
        zone == ZoneType::EnemyEditor && !SaveKeyUtility::IsReachedLV_B(EraManager::CurrentEra());
    CautionZone_Reset->SetActive(resets);
    CautionZone_TimeTravel->SetActive(zone == ZoneType::TimeTravel);
    EnemyEditorVoice->SetActive(isLocked);
    const bool isToasted = zone == ZoneType::Bread && BrambokManager::CurrentSkin() == SkinType::Bread;
    // BossDog never gets ZoneButton, yet it still goes on to ShowZoneAction.
    ZoneButton->SetActive(active && !isLocked && !isToasted && zone != ZoneType::BossDog);
    // A locked zone leaves the touch buttons as they are, neither shown nor hidden.
    if (!isLocked) ShowZoneAction(active, zone);
}

}  // namespace game
