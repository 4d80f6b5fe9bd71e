/*
 * Polls two number keys and raises one event per key; what a press does is up to whatever the
 * events are bound to.
 */
#include "engine/content/describe.h"
#include "engine/input/input.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// The keys 1 and 2 switch the language, until the settings are next applied.
class LocalizeCommand : public UpdateFromEx {
public:
    static void Describe(Fields<LocalizeCommand>& f) {
        f.Field("Localize_English", &LocalizeCommand::Localize_English);
        f.Field("Localize_Japanese", &LocalizeCommand::Localize_Japanese);
    }

    void UpdateMe() override {
        // Digits typed into text must not switch the language.
        if (Input::IsTyping()) return;
        if (Input::Key("1").pressed) Localize_English.Invoke();
        if (Input::Key("2").pressed) Localize_Japanese.Invoke();
    }

private:
    Event<> Localize_English;
    Event<> Localize_Japanese;
};

REGISTER_TYPE(LocalizeCommand);

}  // namespace game
