/*
 * Holds the current language as an index into the source's list, turns terms into text with it,
 * and checks terms as content is read.
 */
#include "kits/localization/localization.h"

#include "engine/content/content.h"
#include "engine/content/describe.h"
#include "engine/core/service.h"

namespace engine {

Localization::Localization() : source(LoadAsset<LanguageSource>("text/languages")) {}

void Localization::SetCurrentLanguage(const std::string& language) {
    const size_t wanted = source->GetLanguageIndex(language).value_or(current);
    // `current` is set before the event, so listeners already translate into the new language. An
    // unknown or unchanged language fires nothing.
    if (std::exchange(current, wanted) != wanted) languageChanged.Invoke();
}

std::string Localization::Translate(const std::string& term) const {
    if (const auto* translations = source->Translations(term)) return (*translations)[current];
    Service<Content>().Report("unknown term \"" + term + "\"");
    return term;
}

std::string Term::Text() const {
    return name.empty() ? "" : Service<Localization>().Translate(name);
}

void Codec<Term>::Read(Term& out, const Value& value, Reader& reader) {
    if (!reader.Expect(value.IsText(), "a term", value)) return;
    const std::string& name = value.Text();
    // An empty name passes, and on an error `out` keeps the name it had.
    if (!name.empty() && !Service<Localization>().Source().Translations(name)) {
        return reader.Error("unknown term \"{}\"", name);
    }
    out.name = name;
}

}  // namespace engine
