#pragma once

#include "engine/ui/text.h"
#include "engine/ui/widgets/slider.h"
#include "game/shell/settings/settings.h"
#include "game/shell/ui/selectable_button.h"

namespace game {

NAMED_ENUM(SettingInputType, Other = -1, Toggle = 0, Slider = 1, Text = 2);

/// A row of the settings panel. While it is the current button, it copies what it shows into the record.
class SettingButton : public SelectableButton {
public:
    static void Describe(Fields<SettingButton>& f);

    void Setup(SettingType st);
    void UpdateInput() override;
    /// From the record to the row.
    void ShowValue();
    /// From the row to the record.
    void StoreValue();
    void FullScreenMode();

private:
    /// The settings in use, or throwaway defaults before `Setup`.
    Settings& Record();
    void StoreToggle();
    void StepSlider();

    SettingType settingType = SettingType::CameraSpeed;
    SettingInputType settingInputType = SettingInputType::Other;
    Ref<UIToggle> toggle;
    Ref<UISlider> slider;
    Ref<UIText> text;
    Ref<Object> confirmPanel;
    Settings ds;
    bool isSetUp = false;
};

/// Asks before the low-load mode is switched, because that leads back to the title.
class SettingConfirm : public Behaviour {
public:
    static void Describe(Fields<SettingConfirm>& f);

    void showPanel();
    void Confirm(bool isOK);

private:
    void OnDisable() override;
    void FindLabels();

    Ref<Object> confirmPanel;
    Ref<UIToggle> lowModeToggle;
    Ref<UIText> titleText;
    Ref<UIText> msgText;
    Ref<UIText> btnText;
    bool toggleOn = false;  // what the dialog asks about
};

}  // namespace game
