/*
 * Finds translations by term and by language position, reading category files on demand. A term is
 * split at its last slash, its category is read into a cache, and the entry found there holds its
 * texts in the order of `languages`. The index from `GetLanguageIndex` therefore picks the
 * matching text out of what `Translations` returns.
 */
#include "kits/localization/language_source.h"

#include "engine/content/content.h"
#include "engine/content/describe.h"
#include "engine/core/service.h"

namespace engine {
namespace {

constexpr size_t kLongestReplacedWord = 7;  // UTF-16 units

std::string WithoutRegion(const std::string& language) {
    // Without a region `find` gives npos, and the whole name is kept.
    return language.substr(0, language.find(" ("));
}

// Counts only the bytes that start a character: a two-byte letter is one unit, while a four-byte
// character needs a surrogate pair and counts as two.
size_t Utf16Length(const std::string& utf8) {
    size_t units = 0;
    for (const unsigned char byte : utf8) {
        if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace

void LanguageSource::Describe(Fields<LanguageSource>& f) {
    f.Required("folder", &LanguageSource::folder);
    f.Required("languages", &LanguageSource::languages);
    f.Field("badWord2Good", &LanguageSource::badWord2Good);
}

void LanguageSource::Language::Describe(Fields<Language>& f) {
    f.Required("name", &Language::name);
    f.Required("key", &Language::key);
}

std::optional<size_t> LanguageSource::GetLanguageIndex(const std::string& language) const {
    std::optional<size_t> ofAnotherRegion;
    for (size_t i = 0; i < languages.size(); ++i) {
        if (languages[i].name == language) return i;
        // Only the first such match is kept, and the loop goes on because the exact name may still
        // follow.
        if (!ofAnotherRegion && WithoutRegion(languages[i].name) == WithoutRegion(language))
            ofAnotherRegion = i;
    }
    return ofAnotherRegion;
}

const std::vector<std::string>* LanguageSource::Translations(const std::string& term) const {
    const size_t slash = term.rfind('/');
    if (slash == std::string::npos) return nullptr;
    const std::string name = term.substr(0, slash);
    // A category without a file is cached as empty, so it is not looked for again.
    if (!categories.contains(name)) categories[name] = ReadCategory(name);
    const Category& category = categories[name];
    const auto found = category.find(term.substr(slash + 1));
    return found == category.end() ? nullptr : &found->second;
}

// May return the argument itself, so the caller must keep that string alive while it uses the
// result.
const std::string& LanguageSource::ForLabel(const std::string& translation) const {
    if (translation.empty() || Utf16Length(translation) > kLongestReplacedWord) return translation;
    const auto found = badWord2Good.find(translation);
    return found == badWord2Good.end() ? translation : found->second;
}

LanguageSource::Category LanguageSource::ReadCategory(const std::string& name) const {
    const std::string path = folder + "/" + name;
    Content& content = Service<Content>();
    if (!content.Exists(path)) return {};

    Category category;
    Reader reader(path + ".lua");
    const Value file = content.Load(path);
    for (const auto& [term, translations] : file.AsTable().entries) {
        const Reader::Step step(reader, term);
        for (const Language& language : languages) {
            const Value& text = translations[language.key];
            if (!text.IsText()) reader.Error("has no translation \"{}\"", language.key);
            category[term].push_back(text.Text());
        }
    }
    return category;
}

}  // namespace engine
