/*
 * Works out how a canvas maps its units to the screen's pixels, and lets a `CanvasGroup` show or
 * hide what lies below it.
 */
#include "engine/ui/canvas.h"

#include "engine/content/describe.h"
#include "engine/core/service.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui_system.h"

namespace engine {

REGISTER_TYPE(Canvas);
REGISTER_TYPE(CanvasGroup);
REGISTER_TYPE(UIMask);

void Canvas::Describe(Fields<Canvas>& f) {
    f.Field("order", &Canvas::order);
    f.Field("referenceSize", &Canvas::referenceSize);
    f.Field("match", &Canvas::match);
}

void Canvas::OnEnable() {
    Service<UISystem>().Add(*this);
}

float Canvas::Scale() const {
    // On a 1920 by 1440 screen the default reference gives ratios of 1.5 and 2. Without `match`
    // the scale is 1.5; a `match` of 1 gives 2, and 0.5 gives about 1.73, their geometric mean.
    const Vec2 ratio = glm::max(Vec2(Service<Screen>().size), 1.0f) / referenceSize;
    if (!match) return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match);
}

UIFrame Canvas::Frame() const {
    const Vec2 half = Vec2(Service<Screen>().size) * 0.5f;
    const float scale = Scale();
    // The origin is the middle of the screen.
    return {{-half / scale, half / scale}, Compose({half, 0}, kNoRotation, Vec3(scale))};
}

void CanvasGroup::Describe(Fields<CanvasGroup>& f) {
    f.Field("alpha", &CanvasGroup::alpha);
    f.Field("interactable", &CanvasGroup::interactable);
    f.Field("blocksPointer", &CanvasGroup::blocksPointer);
}

void CanvasGroup::SetShown(bool shown) {
    alpha = shown ? 1 : 0;
    interactable = blocksPointer = shown;
}

}  // namespace engine
