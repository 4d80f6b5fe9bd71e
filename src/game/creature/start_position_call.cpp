#include "engine/content/describe.h"
#include "game/creature/brambok_manager.h"
#include "game/shell/menus/menu_manager.h"

namespace game {

/// For the pause menu's button that takes the creature back to the start.
class StartPositionCall : public Behaviour {
public:
    static void Describe(Fields<StartPositionCall>& f) {
        f.Action("GoToStart", &StartPositionCall::GoToStart);
    }

private:
    Routine GoToStart() {
        co_await NextFrame();  // like the menu's other buttons, so that the press does nothing else
        MenuManager::DoMenu(false);
        if (const Ref<BrambokManager> creature = BrambokManager::Instance()) creature->SetStartPosition();
    }
};

REGISTER_TYPE(StartPositionCall);

}  // namespace game
