/*
 * Turns pointer actions into a tint of the face and a call to the virtual OnClick, which a button
 * passes on as an event and a toggle answers by flipping. A toggle's state is written in
 * SetOnSilently alone, with SetOn adding the event.
 */
#include "engine/ui/widgets/button.h"

#include "engine/content/describe.h"

namespace engine {
namespace {

constexpr float kHovered = 0.95f;
constexpr float kPressed = 0.8f;

}  // namespace

REGISTER_TYPE(UIControl);
REGISTER_TYPE(UIButton);
REGISTER_TYPE(UIToggle);

void UIControl::Describe(Fields<UIControl>& f) {
    f.Field("face", &UIControl::face);
}

bool UIControl::OnPointer(PointerAction action, const PointerEvent&) {
    if (action == PointerAction::Drag || action == PointerAction::Scroll) return false;
    if (action == PointerAction::Enter || action == PointerAction::Exit)
        hovered = action == PointerAction::Enter;
    // Any action but Down drops the pressed tint, back to the hovered one if the pointer is still
    // inside.
    Tint(action == PointerAction::Down ? kPressed : hovered ? kHovered : 1);
    if (action == PointerAction::Click) OnClick();
    return true;
}

void UIControl::OnDisable() {
    // Otherwise a control disabled under the pointer would come back still counted as hovered.
    hovered = false;
    Tint(1);
}

void UIControl::Tint(float brightness) {
    if (face) face->tint = {brightness, brightness, brightness, 1};
}

void UIButton::Describe(Fields<UIButton>& f) {
    f.Field("onClick", &UIButton::onClick);
}

void UIToggle::Describe(Fields<UIToggle>& f) {
    // Loading goes through the silent setter, so it raises no event.
    f.Property("isOn", &UIToggle::IsOn, &UIToggle::SetOnSilently);
    f.Field("mark", &UIToggle::mark);
    f.Field("onValueChanged", &UIToggle::onValueChanged);
    f.Action("SetOn", &UIToggle::SetOn);
    f.Action("Flip", &UIToggle::OnClick);
}

void UIToggle::SetOn(bool value) {
    if (value == isOn) return;
    SetOnSilently(value);
    onValueChanged.Invoke(isOn);
}

void UIToggle::SetOnSilently(bool value) {
    isOn = value;
    if (mark && HasAwoken()) mark->SetActive(isOn);
}

}  // namespace engine
