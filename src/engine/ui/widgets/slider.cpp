/*
 * Turns a pointer's place on the rectangle into a value between the limits. Pointer and callers
 * both set it through SetValue, and the next layout moves the fill and the handle to match.
 */
#include "engine/ui/widgets/slider.h"

#include "engine/content/describe.h"

namespace engine {

REGISTER_TYPE(UISlider);
REGISTER_TYPE(UIScrollbar);

void UISlider::Describe(Fields<UISlider>& f) {
    f.Field("value", &UISlider::value);
    f.Field("minValue", &UISlider::minValue);
    f.Field("maxValue", &UISlider::maxValue);
    f.Field("vertical", &UISlider::vertical);
    f.Field("wholeNumbers", &UISlider::wholeNumbers);
    f.Field("fill", &UISlider::fill);
    f.Field("handle", &UISlider::handle);
    f.Field("onValueChanged", &UISlider::onValueChanged);
    f.Action("SetValue", &UISlider::SetValue);
}

void UISlider::SetValue(float wanted) {
    // Limits are applied after rounding and win over it: with a maximum of 2.5, 2.7 becomes 3 and
    // then 2.5.
    wanted = Clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);
    if (wanted == value) return;
    value = wanted;
    onValueChanged.Invoke(value);
}

bool UISlider::OnPointer(PointerAction action, const PointerEvent& event) {
    if (action == PointerAction::Down || action == PointerAction::Drag) {
        // `vertical` doubles as the axis index: false picks x, true picks y.
        SetValue(Lerp(minValue, maxValue, FrameOf(Owner()).ToShare(event.position)[vertical]));
    }
    // The base handles the tint but declines drags, so they are claimed here.
    return UIControl::OnPointer(action, event) || action == PointerAction::Drag;
}

void UISlider::Arrange() {
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) fill->SetFillAmount(share);
    if (handle) handle->anchorMin[vertical] = handle->anchorMax[vertical] = share;
}

}  // namespace engine
