/*
 * Moves values between the controls of a settings row and the settings record, and runs the dialog
 * that asks before the low-load mode is switched. ShowValue reads the record into the control, and
 * StoreValue, run at the end of UpdateInput, writes the control back. Both reach the record
 * through Record(), so until Setup has run the values only go to the row's own ds. Switches are
 * found by FlagOf and sliders by Settings::Number, which give null for types that are not theirs.
 * SettingConfirm sets the toggle to the answer and has the row store it.
 */
#include "game/shell/settings/setting_button.h"

#include "engine/content/describe.h"
#include "engine/platform/screen.h"
#include "game/shell/framework/x_player_prefs.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/input/stick_input_manager.h"
#include "game/shell/scenes/scene_changer.h"
#include "game/shell/scenes/scene_name.h"
#include "game/shell/settings/screen_manager.h"
#include "game/shell/settings/settings_manager.h"

namespace game {
namespace {

constexpr const char* kLowLoadPreference = "isLowLoadMode";
constexpr int kSliderSteps = 10;

// The pointer leads into the given record, so ShowValue reads and StoreToggle writes through the
// same lookup. A type without a switch, such as Volume, gives null, and both callers then skip the
// switch.
bool* FlagOf(Settings& record, SettingType type) {
    switch (type) {
        case SettingType::CameraInverse_X: return &record.CameraInverse_X;
        case SettingType::CameraInverse_Y: return &record.CameraInverse_Y;
        case SettingType::Vibration: return &record.Vibration;
        case SettingType::FullScreen: return &record.FullScreen;
        case SettingType::WaterReflection: return &record.WaterReflection;
        case SettingType::LowLoadMode: return &record.LowLoadMode;
        case SettingType::HighFPS: return &record.HighFPS;
        case SettingType::JoystickFollow: return &record.JoyStickFollow;
        default: return nullptr;
    }
}

void ApplyFrameRate(bool high) {
    Service<Screen>().targetFrameRate = high ? 60 : 30;
    // The fixed step grows with the lower rate: 0.033 s is about 30 steps a second, against 50 at
    // 0.02 s.
    Time::SetFixedStep(high ? 0.02f : 0.033f);
}

}  // namespace

REGISTER_TYPE(SettingButton);
REGISTER_TYPE(SettingConfirm);

void SettingButton::Describe(Fields<SettingButton>& f) {
    f.Field("settingType", &SettingButton::settingType);
    f.Field("settingInputType", &SettingButton::settingInputType);
    f.Field("toggle", &SettingButton::toggle);
    f.Field("slider", &SettingButton::slider);
    f.Field("text", &SettingButton::text);
    f.Field("confirmPanel", &SettingButton::confirmPanel);
    f.Action("StoreValue", &SettingButton::StoreValue);
}

void SettingButton::Setup(SettingType st) {
    settingType = st;
    isSetUp = true;
}

Settings& SettingButton::Record() {
    // Before Setup, or without a manager, the row falls back on its own ds. Callers thus need no
    // null check, and what a row writes before it is set up does not reach the player's settings.
    Settings* inUse = isSetUp ? SettingsManager::DSettings() : nullptr;
    return inUse ? *inUse : ds;
}

void SettingButton::UpdateInput() {
    SelectableButton::UpdateInput();
    if (settingInputType == SettingInputType::Toggle && InputUtility::GetButtonDown("Jump")) {
        toggle->SetOn(!toggle->IsOn());
    }
    if (settingInputType == SettingInputType::Slider) StepSlider();
    if (settingInputType == SettingInputType::Text && settingType == SettingType::ResolutionIndex &&
        InputUtility::GetButtonDown_OK(IsPointerIn)) {
        // NextResolution changes the record itself, so the row only has to show the new
        // percentage. StoreValue writes nothing for a Text row.
        SettingsManager::NextResolution();
        ShowValue();
    }
    // Runs last so that a change made above reaches the record in the same call.
    StoreValue();
}

void SettingButton::StepSlider() {
    // A tenth of the slider's own range: from 0 to 1 a step is 0.1, from 1 to 10 it is 0.9.
    const float step = (slider->maxValue - slider->minValue) / kSliderSteps;
    if (StickInputManager::IsPressed_LeftStick_Left()) slider->SetValue(slider->GetValue() - step);
    if (StickInputManager::IsPressed_LeftStick_Right()) slider->SetValue(slider->GetValue() + step);
}

void SettingButton::ShowValue() {
    // The window may be other than the record says: a size given at the start opens it as a window.
    if (settingType == SettingType::FullScreen) Record().FullScreen = Service<Screen>().fullScreen;
    // A type has a number, a switch or the resolution text, never two of them. Language has none
    // of the three, so its row stays as it is.
    if (const float* number = Record().Number(settingType)) slider->SetValue(*number);
    if (const bool* flag = FlagOf(Record(), settingType)) {
        // A change of the low-load toggle opens its dialog.
        settingType == SettingType::LowLoadMode ? toggle->SetOnSilently(*flag) : toggle->SetOn(*flag);
    }
    if (settingType == SettingType::ResolutionIndex)
        text->SetText(SettingsManager::GetCurrentResolutionPer());
}

void SettingButton::StoreValue() {
    if (settingInputType == SettingInputType::Toggle) StoreToggle();
    // A slider row whose type has no number gets null here and stores nothing.
    float* number = Record().Number(settingType);
    if (settingInputType == SettingInputType::Slider && number) *number = slider->GetValue();
}

void SettingButton::StoreToggle() {
    // Leaves before the flag is written below, because FullScreenMode compares the toggle with the
    // old value in the record. Written first, the two would match and the window would not change.
    if (settingType == SettingType::FullScreen) return FullScreenMode();
    const bool on = toggle->IsOn();
    if (bool* flag = FlagOf(Record(), settingType)) *flag = on;
    if (settingType == SettingType::LowLoadMode) XPlayerPrefs::SetInt(kLowLoadPreference, on);
    if (settingType == SettingType::HighFPS) ApplyFrameRate(on);
}

void SettingButton::FullScreenMode() {
    // UpdateInput leads here each time it runs, so only a difference from the record may switch
    // the window.
    if (toggle->IsOn() == Record().FullScreen) return;
    Record().FullScreen = toggle->IsOn();
    ScreenManager::FullScreen(toggle->IsOn());
}

void SettingConfirm::Describe(Fields<SettingConfirm>& f) {
    f.Required("confirmPanel", &SettingConfirm::confirmPanel);
    f.Required("lowModeToggle", &SettingConfirm::lowModeToggle);
    f.Field("titleText", &SettingConfirm::titleText);
    f.Field("msgText", &SettingConfirm::msgText);
    f.Field("btnText", &SettingConfirm::btnText);
    f.Action("showPanel", &SettingConfirm::showPanel);
    f.Action("Confirm", &SettingConfirm::Confirm);
}

// Closing the settings with the question still open counts as no.
void SettingConfirm::OnDisable() {
    // Confirm closes the panel, so a question that has been answered is not answered again here.
    if (confirmPanel->ActiveSelf()) Confirm(false);
}

// Labels set in content are kept, and only empty ones are looked up by name. For those the panel
// needs descendants called Title, Msg and Yes, the last with its label on its first child.
void SettingConfirm::FindLabels() {
    if (!titleText) titleText = confirmPanel->FindDescendant("Title")->GetComponent<UIText>();
    if (!msgText) msgText = confirmPanel->FindDescendant("Msg")->GetComponent<UIText>();
    if (!btnText) btnText = confirmPanel->FindDescendant("Yes")->Child(0)->GetComponent<UIText>();
}

void SettingConfirm::showPanel() {
    FindLabels();
    // The toggle has already moved when the question is put, so this is the state being asked for,
    // and a no means its opposite.
    toggleOn = lowModeToggle->IsOn();
    titleText->SetText(toggleOn ? "确认开启捏脸模式" : "确认关闭捏脸模式");
    msgText->SetText(toggleOn ? "捏脸模式对手机配置要求较高，部分中低配置手机开启后可能出现明显的卡顿情况，"
                                "是否确认开启？\n注：点击开启后，游戏会返回主界面。"
                              : "是否确认关闭捏脸模式？\n注：点击关闭后，游戏会返回主界面。");
    btnText->SetText(toggleOn ? "开启捏脸" : "关闭捏脸");
    confirmPanel->SetActive(true);
}

void SettingConfirm::Confirm(bool isOK) {
    // With the toggle just turned on, yes gives on and no gives off. With it just turned off, yes
    // gives off and no gives on.
    const bool on = isOK ? toggleOn : !toggleOn;
    // Written for a no as well, because the row may already have stored the moved toggle.
    XPlayerPrefs::SetInt(kLowLoadPreference, on);
    lowModeToggle->SetOnSilently(on);
    // The row is not the current button while the dialog is up, so it would not store this by itself.
    if (const auto row = lowModeToggle->GetComponentInParent<SettingButton>()) row->StoreValue();
    // Closed before the scene changes: OnDisable takes an open panel for a no and would turn a yes
    // around.
    confirmPanel->SetActive(false);
    if (isOK) SceneChanger::Load(SceneName::Title);
}

}  // namespace game
