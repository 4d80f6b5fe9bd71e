#include "kits/floating_text/follow_object.h"

#include "engine/content/describe.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"

namespace engine {

REGISTER_TYPE(UIFollowObject);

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
    const Vec3 seen = camera ? camera->WorldToViewportPoint(place + kUp * height) : kZero;
    GetComponent<CanvasGroup>()->alpha = seen.z > 0 ? opacity : 0;
    if (seen.z <= 0) return;

    const Rect screen = camera->PixelRect();
    UIRect& rect = *GetComponent<UIRect>();
    rect.SetScreenPosition(screen.min + glm::clamp(Vec2(seen), margin, 1 - margin) * screen.Size());
    rect.SetAnchoredPosition(rect.AnchoredPosition() + screenOffset);
}

}  // namespace engine
