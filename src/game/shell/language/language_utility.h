#pragma once

#include <array>

#include "game/shell/singletons/scene_singleton.h"
#include "kits/localization/localization.h"

namespace game {

/// Picks the current language. Events reach it as a component.
class LanguageUtility : public Behaviour {
public:
    static void Describe(Fields<LanguageUtility>& f);

    /// By the settings' `Language`. Not all of them ship.
    static constexpr std::array LanguageList{"English",          "日本語", "繁體中文",
                                             "简体中文",         "한국어", "Tiếng Việt",
                                             "bahasa Indonesia", "हिन्दी",  "ภาษาไทย"};
    static constexpr int kSimplifiedChinese = 3;

    static bool IsListed(int index) { return index >= 0 && index < std::ssize(LanguageList); }
    // A language that is not listed, or does not ship, changes nothing.
    static void SetLanguage(int index);
    static void SetLanguage(const std::string& l);
};

/// Looks terms up for code, in the language of the settings.
class LanguageTermUtility : public SceneSingleton<LanguageTermUtility> {
public:
    static void Describe(Fields<LanguageTermUtility>& f);

    /// Empty for a missing term or language.
    std::string GetTermTextCurrentLanguage(const std::string& termName) const;

private:
    Asset<LanguageSource> languageSource;
};

}  // namespace game
