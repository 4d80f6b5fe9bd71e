#include "engine/content/describe.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/game.h"

namespace game {

/// Shows the key or pad button that works a named action. On a touch screen it fades its group out.
class InputPrompt : public Behaviour {
public:
    static void Describe(Fields<InputPrompt>& f) {
        f.Required("action", &InputPrompt::action);
        f.Required("label", &InputPrompt::label);
        f.Required("group", &InputPrompt::group);
        f.Field("hidesWhilePaused", &InputPrompt::hidesWhilePaused);
    }

private:
    void LateUpdate() override {
        label->SetText(Input::PromptFor(action));
        group->alpha = label->Text().empty() || (hidesWhilePaused && Time::Scale() == 0) ? 0 : 1;
    }

    std::string action;
    Ref<UIText> label;
    Ref<CanvasGroup> group;
    bool hidesWhilePaused = false;
};

REGISTER_TYPE(InputPrompt);

}  // namespace game
