#pragma once

#include "engine/content/asset.h"
#include "engine/core/event.h"
#include "kits/localization/language_source.h"

namespace engine {

/// The current language, out of those in "text/languages". A service; it starts with the first of them.
class Localization {
public:
    Localization();

    bool HasLanguage(const std::string& language) const {
        return source->GetLanguageIndex(language).has_value();
    }
    const std::string& CurrentLanguage() const { return source->LanguageName(current); }
    /// A language that the source does not have changes nothing.
    void SetCurrentLanguage(const std::string& language);

    /// An unknown term is a content error, and reads as its own name.
    std::string Translate(const std::string& term) const;
    const LanguageSource& Source() const { return *source; }

    Event<> languageChanged;

private:
    Asset<LanguageSource> source;
    size_t current = 0;
};

/// A field that names a term. Content that names an unknown one does not pass the check.
struct Term {
    /// In the current language; empty when no term is named.
    std::string Text() const;

    std::string name;
};

template <>
struct Codec<Term> {
    static void Read(Term& out, const Value& value, Reader& reader);
    static Value Write(const Term& field) { return field.name; }
};

}  // namespace engine
