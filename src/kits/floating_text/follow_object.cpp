#include "kits/floating_text/follow_object.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/core/service.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

namespace engine {

namespace {

struct LabelFreePanels {
    std::vector<Ref<KeepLabelsOff>> panels;
};

}  // namespace

REGISTER_TYPE(UIFollowObject);
REGISTER_TYPE(KeepLabelsOff);

void UIFollowObject::Describe(Fields<UIFollowObject>& f) {
    f.Field("height", &UIFollowObject::height);
    f.Field("margin", &UIFollowObject::margin);
    f.Watch("target", &UIFollowObject::target);
}

void UIFollowObject::Follow(Object& object) {
    target = object;
    place = object.Position();
}

void UIFollowObject::LateUpdate() {
    if (target) place = target->Position();
    const Ref<Camera> camera = Camera::Main();
    const Vec3 over = place + kUp * height;
    CanvasGroup& group = *GetComponent<CanvasGroup>();
    // What is out of the view says nothing from the edge of the screen, where the HUD is.
    const bool inView = camera && camera->Shows(over);
    group.alpha = inView ? opacity : 0;
    if (!inView) return;

    const Vec3 seen = camera->WorldToViewportPoint(over);
    const Rect screen = camera->PixelRect();
    UIRect& rect = *GetComponent<UIRect>();
    rect.SetScreenPosition(screen.min + glm::clamp(Vec2(seen), margin, 1 - margin) * screen.Size());
    rect.SetAnchoredPosition(rect.AnchoredPosition() + screenOffset);
    if (KeepLabelsOff::Covers(FrameOf(Owner()).ScreenBounds())) group.alpha = 0;
}

void KeepLabelsOff::Describe(Fields<KeepLabelsOff>&) {}

bool KeepLabelsOff::Covers(const Rect& screen) {
    return std::ranges::any_of(Service<LabelFreePanels>().panels, [&](const Ref<KeepLabelsOff>& panel) {
        return FrameOf(panel->Owner()).ScreenBounds().Overlaps(screen);
    });
}

void KeepLabelsOff::OnEnable() {
    Service<LabelFreePanels>().panels.emplace_back(*this);
}

void KeepLabelsOff::OnDisable() {
    std::erase(Service<LabelFreePanels>().panels, Ref<KeepLabelsOff>(*this));
}

}  // namespace engine
