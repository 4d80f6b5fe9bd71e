#include <algorithm>

#include "engine/content/describe.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/ui/selectable_button.h"

namespace game {

/// Lets a key or a pad's button work the button on this object: a plain button unless a menu has the keys,
/// and a menu's button while its menu has them.
class ButtonShortcut : public Behaviour {
public:
    static void Describe(Fields<ButtonShortcut>& f) { f.Required("action", &ButtonShortcut::action); }

private:
    void Update() override {
        if (!InputUtility::GetButtonDown(action)) return;
        if (const auto button = GetComponent<SelectableButton>()) {
            if (IsReachable(button)) button->ChoosedEvent.Invoke();
        } else if (!SelectableButtonManager::ExistButtons()) {
            GetComponent<UIButton>()->onClick.Invoke();
        }
    }

    static bool IsReachable(const Ref<SelectableButton>& button) {
        const auto manager = SelectableButtonManager::Instance();
        return manager && std::ranges::find(manager->SelectableButtonList, button) !=
                              manager->SelectableButtonList.end();
    }

    std::string action;
};

REGISTER_TYPE(ButtonShortcut);

}  // namespace game
