/*
 * Writes a term's translation into the text component beside it on enabling, on a new term and on
 * a language change.
 */
#include "kits/localization/localize.h"

#include "engine/content/describe.h"
#include "engine/core/service.h"
#include "engine/ui/text.h"

namespace engine {

REGISTER_TYPE(Localize);

void Localize::Describe(Fields<Localize>& f) {
    f.Required("term", &Localize::term);
    f.Action("SetTerm", &Localize::SetTerm);
}

void Localize::SetTerm(const std::string& name) {
    term.name = name;
    Refresh();
}

void Localize::Refresh() {
    GetComponent<UIText>()->SetText(Service<Localization>().Source().ForLabel(term.Text()));
}

void Localize::OnEnable() {
    // Catches up with language changes made while it was disabled and not listening.
    Refresh();
    Service<Localization>().languageChanged.Add(*this, [this] { Refresh(); });
}

void Localize::OnDisable() {
    Service<Localization>().languageChanged.Remove(*this);
}

}  // namespace engine
