#pragma once

#include "engine/core/component.h"
#include "kits/localization/localization.h"

namespace engine {

/// Keeps the label on its object showing a term in the current language.
class Localize : public Component {
public:
    static void Describe(Fields<Localize>& f);

    void SetTerm(const std::string& name);
    const std::string& TermName() const { return term.name; }
    /// Needed only to read the label while it is hidden.
    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;

    Term term;
};

}  // namespace engine
