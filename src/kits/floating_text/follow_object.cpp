#include "kits/floating_text/follow_object.h"

#include <algorithm>
#include <utility>

#include "engine/content/describe.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

namespace engine {

namespace {

struct LabelFreePanels {
    std::vector<Ref<KeepLabelsOff>> panels;
    // Where they lie on the screen, worked out once a frame for all the labels: the HUD's tweens slide it
    // before the late calls, and its layout comes after them.
    std::vector<Rect> screens;
    int64_t measuredIn = -1;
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
    LabelFreePanels& all = Service<LabelFreePanels>();
    if (std::exchange(all.measuredIn, Time::FrameCount()) != Time::FrameCount()) {
        all.screens.clear();
        for (const Ref<KeepLabelsOff>& panel : all.panels)
            all.screens.push_back(FrameOf(panel->Owner()).ScreenBounds());
    }
    return std::ranges::any_of(all.screens, [&](const Rect& panel) { return panel.Overlaps(screen); });
}

void KeepLabelsOff::OnEnable() {
    LabelFreePanels& all = Service<LabelFreePanels>();
    all.panels.emplace_back(*this);
    all.measuredIn = -1;
}

void KeepLabelsOff::OnDisable() {
    LabelFreePanels& all = Service<LabelFreePanels>();
    std::erase(all.panels, Ref<KeepLabelsOff>(*this));
    all.measuredIn = -1;
}

}  // namespace engine
