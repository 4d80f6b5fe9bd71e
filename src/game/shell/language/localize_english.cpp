/*
 * Sets the language at start-up and on demand, and shows the result in a small dropdown.
 * LocalizeEnglish runs SetLanguage from Start, which changes the current language, stores a fixed
 * index in the settings, then passes that index to DDropDown's SetValue. That last call also
 * closes the list, so a choice and a cancel both end in Close.
 */
#include "engine/content/describe.h"
#include "engine/ui/text.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/language/language_utility.h"
#include "game/shell/save/save_data_manager.h"
#include "game/shell/settings/settings_manager.h"
#include "game/shell/ui/selectable_button.h"

namespace game {

/// The simplest of dropdowns: a label, and a set of buttons that each call `SetValue`. When the label is on a
/// menu's button, keys and pad open the list from it, step through it, and come back to it when it closes.
class DDropDown : public Behaviour {
public:
    static void Describe(Fields<DDropDown>& f) {
        f.Required("label", &DDropDown::label);
        f.Field("labels", &DDropDown::labels);
        f.Required("buttonPanrent", &DDropDown::buttonPanrent);
        f.Action("Pressed", &DDropDown::Pressed);
        f.Action("SetValue", &DDropDown::SetValue);
    }

    void Pressed() { buttonPanrent->SetActive(true); }
    void SetValue(int index) {
        // An index without a label keeps the old text, but the list still closes.
        if (index >= 0 && index < std::ssize(labels)) label->SetText(labels[index]->Text());
        Close();
    }

private:
    void Update() override {
        if (buttonPanrent->ActiveSelf() && InputUtility::GetButtonDown_Cancel()) Close();
    }

    void Close() {
        // Read before hiding, because SetValue also runs on a closed list, as it can at Start;
        // without the test that would take the selection away from whatever holds it.
        const bool wasOpen = buttonPanrent->ActiveSelf();
        buttonPanrent->SetActive(false);
        const auto opener = label->GetComponentInParent<SelectableButton>();
        if (wasOpen && opener && SelectableButtonManager::Instance())
            SelectableButtonManager::Instance()->Change(*opener);
    }

    Ref<UIText> label;
    std::vector<Ref<UIText>> labels;
    Ref<Object> buttonPanrent;
};

/// The language set-up. In this edition every choice is stored as Simplified Chinese.
class LocalizeEnglish : public Behaviour {
public:
    static void Describe(Fields<LocalizeEnglish>& f) {
        f.Field("dropdown", &LocalizeEnglish::dropdown);
        f.Field("languagePanel", &LocalizeEnglish::languagePanel);
        f.Field("logo_Normal", &LocalizeEnglish::logo_Normal);
        f.Field("logo_C_Tra", &LocalizeEnglish::logo_C_Tra);
        f.Field("logo_C_Sim", &LocalizeEnglish::logo_C_Sim);
        f.Field("logo_Vantor", &LocalizeEnglish::logo_Vantor);
        f.Action("SetLanguage", &LocalizeEnglish::SetLanguage);
    }

    void SetLanguage(int index) {
        // An index outside the nine entries throws here, before anything is changed or saved.
        const std::string language = LanguageUtility::LanguageList.at(index);
        LanguageUtility::SetLanguage(language);
        Log("{}に設定", language);
        // Choosing 1 makes 日本語 current now but stores 3, so term lookups that go by the settings
        // use 简体中文.
        if (Settings* settings = SettingsManager::DSettings()) settings->Language = kStored;
        SettingsManager::Save();
        if (dropdown) dropdown->SetValue(kStored);
        for (const Ref<Object>& logo : {logo_Normal, logo_C_Tra, logo_C_Sim, logo_Vantor}) {
            // Whatever the language, logo_Vantor is the one left on; logos that are not set are
            // skipped.
            if (logo) logo->SetActive(logo == logo_Vantor);
        }
    }

private:
    static constexpr int kStored = LanguageUtility::kSimplifiedChinese;

    void Start() override {
        // Needs a living SaveDataManager, as the instance is not tested.
        SaveDataManager::Instance()->Save(SaveKeyUtility::FirstLocalize, true);
        SettingsManager::DSettings();
        Log("言語index ; {}", kStored);
        SetLanguage(kStored);
    }

    Ref<DDropDown> dropdown;
    Ref<Object> languagePanel;
    Ref<Object> logo_Normal;
    Ref<Object> logo_C_Tra;
    Ref<Object> logo_C_Sim;
    Ref<Object> logo_Vantor;
};

REGISTER_TYPE(DDropDown);
REGISTER_TYPE(LocalizeEnglish);

}  // namespace game
