#include "engine/content/describe.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/game.h"
#include "kits/localization/localization.h"

namespace game {

/// Shows the key or pad button that works a named action. Where no named button does the work (a stick, the
/// arrows), it shows `keys` on the keyboard and `pad` on a pad. On a touch screen it fades its group out.
class InputPrompt : public Behaviour {
public:
    static void Describe(Fields<InputPrompt>& f) {
        f.Field("action", &InputPrompt::action);
        f.Field("keys", &InputPrompt::keys);
        f.Field("pad", &InputPrompt::pad);
        f.Required("label", &InputPrompt::label);
        f.Required("group", &InputPrompt::group);
        f.Field("hidesWhilePaused", &InputPrompt::hidesWhilePaused);
    }

private:
    void LateUpdate() override {
        label->SetText(Shown());
        group->alpha = label->Text().empty() || (hidesWhilePaused && Time::Scale() == 0) ? 0 : 1;
    }

    std::string Shown() const {
        if (!action.empty()) return Input::PromptFor(action);
        switch (Input::LastUsed()) {
            case InputKind::Touch: return "";
            case InputKind::Pad: return pad.Text();
            default: return keys;
        }
    }

    std::string action;
    std::string keys;
    Term pad;
    Ref<UIText> label;
    Ref<CanvasGroup> group;
    bool hidesWhilePaused = false;
};

REGISTER_TYPE(InputPrompt);

}  // namespace game
