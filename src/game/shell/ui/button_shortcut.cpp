#include "engine/content/describe.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/ui/selectable_button.h"

namespace game {

/// Lets a key or a pad's button click the plain button on this object, unless a menu has the keys.
class ButtonShortcut : public Behaviour {
public:
    static void Describe(Fields<ButtonShortcut>& f) { f.Required("action", &ButtonShortcut::action); }

private:
    void Update() override {
        if (InputUtility::GetButtonDown(action) && !SelectableButtonManager::ExistButtons())
            GetComponent<UIButton>()->onClick.Invoke();
    }

    std::string action;
};

REGISTER_TYPE(ButtonShortcut);

}  // namespace game
