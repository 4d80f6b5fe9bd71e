/*
 * Completes the settings panel at run time, then opens, fills and closes it. Awake clones two
 * toggle rows and two link buttons from controls the panel already has, and Start hides the whole.
 * DoSettings(true) stops time and fills the rows from the record, and the rows then write the
 * player's changes into that record themselves. DoSettings(false) applies the record, hides the
 * panel and saves. The rows must exist before the first opening, because ApplySettings_GUI expects
 * one for each SettingType.
 */
#include "game/shell/settings/settings_gui_manager.h"

#include "engine/content/describe.h"
#include "engine/platform/machine.h"
#include "game/city/space/space_manager.h"
#include "game/shell/helpers/free_cursor.h"
#include "game/shell/menus/menu_manager.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/scenes/time_scale_manager.h"
#include "game/shell/settings/setting_button.h"
#include "game/shell/settings/settings_manager.h"
#include "game/shell/title/title_manager.h"
#include "kits/localization/localize.h"

namespace game {
namespace {

constexpr float kCanvasMatch = 0.35f;
constexpr float kSidebarHeight = 203;
constexpr float kDefaultSidebarWidth = 200;
constexpr float kPageButtonHeight = 32;

UIText& SetFixedLabel(Object& control, const char* words) {
    UIText& label = *control.GetComponentInChildren<UIText>();
    // A Localize left enabled could put its own text over these words, so it is switched off
    // first.
    if (const auto localize = label.GetComponent<Localize>()) localize->SetEnabled(false);
    label.SetText(words);
    return label;
}

void AddPageButton(Object& model, const Rect& place, const char* words, const std::string& url) {
    Object& button = Instantiate(model, model.Parent());
    button.SetName(words);
    button.GetComponent<UIRect>()->size = place.Size();
    button.GetComponent<UIRect>()->SetAnchoredPosition(place.Center());
    // The clone leaves the panel's own button handling and works as a plain UIButton with the
    // click handler below.
    button.GetComponent<SelectableButton>()->SetEnabled(false);
    button.GetComponent<UIButton>()->SetEnabled(true);
    // The handler holds its own copy of url, as it runs after this function has returned.
    button.GetComponent<UIButton>()->onClick.Add(button, [url] { OpenUrl(url); });
    button.GetComponent<UIImage>()->SetColor({0, 0, 0, 1});
    SetFixedLabel(button, words).SetColor({1, 1, 1, 1});
}

}  // namespace

REGISTER_TYPE(SettingsGUIManager);

void SettingsGUIManager::Describe(Fields<SettingsGUIManager>& f) {
    f.Required("CanvasGroup", &SettingsGUIManager::CanvasGroup);
    f.Required("SettingGroup", &SettingsGUIManager::SettingGroup);
    f.Required("SettingButtonDictionary", &SettingsGUIManager::SettingButtonDictionary);
    f.Field("SettingButtonList", &SettingsGUIManager::SettingButtonList);
    f.Field("builtRowIcons", &SettingsGUIManager::builtRowIcons);
    f.Field("privacyPolicyUrl", &SettingsGUIManager::privacyPolicyUrl);
    f.Field("userAgreementUrl", &SettingsGUIManager::userAgreementUrl);
    f.Watch("IsOpen", [](SettingsGUIManager&) { return IsOpen(); });
    f.Action("DoSettings", &SettingsGUIManager::DoSettings);
    f.Action("Reset", &SettingsGUIManager::Reset);
}

bool SettingsGUIManager::IsOpen() {
    const auto panel = Instance();
    return panel && panel->SettingGroup->IsOpen();
}

void SettingsGUIManager::Awake() {
    SerializedSceneSingleton::Awake();
    // The base Awake destroys the object of a duplicate, which must not go on to build rows.
    if (IsDoomed()) return;
    // The Vibration row is the way into the panel: its parent holds the rows, the button group
    // sits two levels above that, and the canvas is on the group's parent. A change to this
    // nesting in content breaks the walk.
    Object& rows = *SettingButtonDictionary[SettingType::Vibration]->Owner().Parent();
    SelectableButtonGroup& group = *rows.Parent()->Parent()->GetComponent<SelectableButtonGroup>();
    group.Owner().Parent()->GetComponent<Canvas>()->match = kCanvasMatch;
    // Hidden but kept in the dictionary, as ApplySettings_GUI stops at a type without a row.
    SettingButtonDictionary[SettingType::Language]->Owner().SetActive(false);
    BuildToggleRow(SettingType::HighFPS, "60帧", group);
    BuildToggleRow(SettingType::JoystickFollow, "左摇杆跟随移动", group);
    BuildPageButtons(*group.Owner().Child(0));
}

void SettingsGUIManager::BuildToggleRow(SettingType type, const char* label, SelectableButtonGroup& group) {
    Object& model = SettingButtonDictionary[SettingType::Vibration]->Owner();
    Object& clone = Instantiate(model, model.Parent());
    clone.SetName(EnumName(type));
    SetFixedLabel(clone, label);
    if (const auto icon = clone.Find("Icon")) icon->GetComponent<UIImage>()->SetSprite(builtRowIcons[type]);

    const auto row = SettingButtonDictionary[type] = clone.GetComponent<SettingButton>();
    SettingButtonList.push_back(row);
    group.SelectableButtonList.push_back(row);
    if (const auto manager = SelectableButtonManager::Instance())
        manager->SelectableButtonList.push_back(row);
    // The clone still has the type of the Vibration row, so its own must be set before ShowValue
    // and StoreValue. Setup also turns the row from its ds to the settings in use.
    row->Setup(type);
    // Only a first run takes the setting from the row; after that the row must not undo the player's choice.
    if (SaveDataManager::Instance()->KeyExists(SaveKeyUtility::SettingsKey)) row->ShowValue();
    // After ShowValue this writes the same value back, but it still matters for HighFPS, where
    // storing also sets the frame rate and the fixed step.
    row->StoreValue();
}

void SettingsGUIManager::BuildPageButtons(Object& sidebar) {
    const auto rect = sidebar.GetComponent<UIRect>();
    if (rect) rect->size.y = kSidebarHeight;
    // Half the button's size, so with a width of 200 place(-130) runs from -100 to 100 across and
    // from -146 to -114 in height.
    const Vec2 half = Vec2(rect ? rect->size.x : kDefaultSidebarWidth, kPageButtonHeight) * 0.5f;
    const auto place = [&](float y) { return Rect{Vec2(0, y) - half, Vec2(0, y) + half}; };
    Object& model = *sidebar.FindDescendant("Button Reset");
    AddPageButton(model, place(-130), "隐私保护协议", privacyPolicyUrl);
    AddPageButton(model, place(-176), "用户服务协议", userAgreementUrl);
}

void SettingsGUIManager::Start() {
    SetActiveCanvasGroup(false);
    SettingGroup->SetActive(false);
}

void SettingsGUIManager::DoSettings(bool open) {
    SpaceManager::DoMenu(open);
    ClosePauseMenus();
    // Applied before the save further down: applying turns a ResoIndex of -1 into 0, and the saved
    // record then holds the 0.
    if (!open) SettingsManager::ApplySettings();
    // The title panel goes before the settings appear and comes back after they are hidden, so the
    // two are not shown together.
    if (open) TitleManager::ShowTitlePanel(false);
    SetActiveCanvasGroup(open);
    SettingGroup->SetActive(open);
    if (!open) TitleManager::ShowTitlePanel(true);
    if (open && TitleManager::Instance()) FreeCursor();
    if (open) {
        TimeScaleManager::ToZero();
        ApplySettings_GUI();
    } else {
        TimeScaleManager::ToOne();
        SettingsManager::Save();
    }
}

void SettingsGUIManager::ApplySettings_GUI() {
    Log("ApplySettings_GUI");
    // Covers each name of the enum, even types that ShowValue has nothing for, such as Debug, so
    // these need a row as well. The first missing row is logged and ends the loop, which leaves
    // the later rows as they were.
    for (const auto& [name, value] : NamesOf(SettingType()).Entries()) {
        const auto type = static_cast<SettingType>(value);
        const Ref<SettingButton> row = SettingButtonDictionary[type];
        if (!row) return LogError("{}: there is no row for {}", Owner().Path(), name);
        row->Setup(type);
        row->ShowValue();
    }
}

void SettingsGUIManager::Reset() {
    Log("Reset");
    SettingsManager::Reset();
    // Without this the rows would keep showing the old values, and the current one would store its
    // own back into the fresh record.
    ApplySettings_GUI();
}

void SettingsGUIManager::SetActiveCanvasGroup(bool isOpen) {
    CanvasGroup->Owner().SetActive(isOpen);
    CanvasGroup->SetShown(isOpen);
}

}  // namespace game
