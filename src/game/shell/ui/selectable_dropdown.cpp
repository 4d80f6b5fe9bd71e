#include "engine/content/describe.h"
#include "engine/ui/widgets/dropdown.h"
#include "game/shell/audio/sound_manager.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/ui/selectable_button.h"

namespace game {

/// A dropdown among a menu's buttons: the confirm of keys and pad steps to its next option, while the pointer
/// opens its list.
class SelectableDropdown : public SelectableButton {
public:
    static void Describe(Fields<SelectableDropdown>&) {}

    void UpdateInput() override {
        // Its menu may be showing another page.
        if (!Owner().IsActive() || !InputUtility::GetButtonDown_OK(false)) return;
        SoundManager::PlaySound(Sfx::MenuMove);
        GetComponent<UIDropdown>()->Next();
    }
};

REGISTER_TYPE(SelectableDropdown);

}  // namespace game
