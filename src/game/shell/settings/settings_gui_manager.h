#pragma once

#include <map>

#include "engine/ui/sprite.h"
#include "game/shell/settings/settings.h"
#include "game/shell/ui/selectable_panels.h"

namespace game {

class SettingButton;

/// The settings panel. Opening it pauses the game; closing it applies and saves the settings.
class SettingsGUIManager : public SerializedSceneSingleton<SettingsGUIManager> {
public:
    static void Describe(Fields<SettingsGUIManager>& f);

    static bool IsOpen();
    void DoSettings(bool open);
    /// Fills the rows from the record.
    void ApplySettings_GUI();
    void Reset();
    void SetActiveCanvasGroup(bool isOpen);
    /// The panel has a single page.
    void ChangeSettings(bool /*isContents*/) {}

private:
    void Awake() override;
    void Start() override;
    void BuildToggleRow(SettingType type, const char* label, SelectableButtonGroup& group);
    void BuildPageButtons(Object& sidebar);

    Ref<engine::CanvasGroup> CanvasGroup;
    Ref<SelectableButtonGroup> SettingGroup;
    std::map<SettingType, Ref<SettingButton>> SettingButtonDictionary;
    std::vector<Ref<SettingButton>> SettingButtonList;
    std::map<SettingType, Asset<Sprite>> builtRowIcons;
    std::string privacyPolicyUrl;
    std::string userAgreementUrl;
};

}  // namespace game
