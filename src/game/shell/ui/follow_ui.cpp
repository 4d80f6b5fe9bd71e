/*
 * Moves a text label each frame to the screen point of its target's position, and leaves it where
 * it last was while there is no main camera or no target.
 */
#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "engine/ui/text.h"
#include "game/game.h"

namespace game {

/// Keeps its label over something in the world.
class FollowUI : public Behaviour {
public:
    static void Describe(Fields<FollowUI>& f) { f.Field("target", &FollowUI::target); }

private:
    void Awake() override { text = GetComponent<UIText>(); }
    void Update() override {
        const auto camera = Camera::Main();
        if (!camera || !target) return;
        text->GetComponent<UIRect>()->SetScreenPosition(camera->WorldToScreenPoint(target->Position()));
    }

    Ref<Object> target;
    Ref<UIText> text;
};

REGISTER_TYPE(FollowUI);

}  // namespace game
