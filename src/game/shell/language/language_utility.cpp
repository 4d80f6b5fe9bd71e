/*
 * Maps a settings index to a language name, which then sets the current language or picks a column
 * of a term's translations. Both paths ask IsListed first, so LanguageList is never read out of
 * range.
 */
#include "game/shell/language/language_utility.h"

#include "engine/content/describe.h"
#include "game/shell/settings/settings_manager.h"

namespace game {

REGISTER_TYPE(LanguageUtility);
REGISTER_TYPE(LanguageTermUtility);

void LanguageUtility::Describe(Fields<LanguageUtility>& f) {
    // SetLanguage is overloaded, so the cast picks the string version for binding.
    f.Action("SetLanguage", static_cast<void (*)(const std::string&)>(&LanguageUtility::SetLanguage));
    f.Watch("language", [](LanguageUtility&) { return Service<Localization>().CurrentLanguage(); });
}

void LanguageUtility::SetLanguage(int index) {
    if (IsListed(index)) SetLanguage(LanguageList[index]);
}

void LanguageUtility::SetLanguage(const std::string& l) {
    Service<Localization>().SetCurrentLanguage(l);
}

void LanguageTermUtility::Describe(Fields<LanguageTermUtility>& f) {
    f.Required("languageSource", &LanguageTermUtility::languageSource);
}

std::string LanguageTermUtility::GetTermTextCurrentLanguage(const std::string& termName) const {
    const Settings* settings = SettingsManager::DSettings();
    // Without settings, index 0 looks the term up in English.
    const int index = settings ? settings->Language : 0;
    if (!LanguageUtility::IsListed(index)) return "";
    // The position in the source's own languages, not in LanguageList, indexes the translations.
    const std::optional<size_t> language =
        languageSource->GetLanguageIndex(LanguageUtility::LanguageList[index]);
    const std::vector<std::string>* translations = languageSource->Translations(termName);
    return language && translations ? (*translations)[*language] : "";
}

}  // namespace game
