/*
 * Exposes the game's own stick and button readings, and one setting, as members of a component, so
 * that a script sees the values gameplay code would get.
 */
#include "engine/content/describe.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/settings/settings_manager.h"

namespace game {

/// Shows a script what the game's input reads.
class InputProbe : public Behaviour {
public:
    static void Describe(Fields<InputProbe>& f) {
        f.Watch("move", [](InputProbe&) { return InputUtility::LeftStick(); });
        f.Watch("look", [](InputProbe&) { return InputUtility::RightStick(); });
        f.Action("Held", &InputProbe::Held);
        f.Action("SetStickFollow", &InputProbe::SetStickFollow);
    }

private:
    static bool Held(const std::string& action) { return InputUtility::GetButton(action); }
    // Writes through the pointer the settings manager hands out, and nothing here puts the old
    // value back.
    static void SetStickFollow(bool follow) { SettingsManager::DSettings()->JoyStickFollow = follow; }
};

REGISTER_TYPE(InputProbe);

}  // namespace game
