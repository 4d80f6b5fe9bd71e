#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/codec.h"

namespace engine {

template <class T>
class Fields;

/// The languages and where their terms lie. The term "title/Start" is the entry `Start` of the file
/// "title" in the folder; the file's name is the term's category.
class LanguageSource {
public:
    static void Describe(Fields<LanguageSource>& f);

    /// A region, as in "English (Canada)", may differ.
    std::optional<size_t> GetLanguageIndex(const std::string& language) const;
    const std::string& LanguageName(size_t index) const { return languages.at(index).name; }
    /// One for each language, or null when there is no such term. A category's file is read when it is
    /// first asked for, and each translation that it lacks is a content error.
    const std::vector<std::string>* Translations(const std::string& term) const;
    /// What a UI label shows for a translation: a few short ones are replaced.
    const std::string& ForLabel(const std::string& translation) const;

    /// Terms could come from an online spreadsheet. None is configured, so they stay as they shipped.
    void ImportFromSpreadsheet(bool /*force*/) const {}

private:
    struct Language {
        static void Describe(Fields<Language>& f);

        std::string name;
        std::string key;  // names its translation in a term's table
    };
    using Category = std::map<std::string, std::vector<std::string>>;

    Category ReadCategory(const std::string& name) const;

    std::string folder;
    std::vector<Language> languages;
    std::map<std::string, std::string> badWord2Good;
    mutable std::map<std::string, Category> categories;
};

}  // namespace engine
