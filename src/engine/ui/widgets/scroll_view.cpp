/*
 * Keeps the scroll position as a share from 1 at the top to 0 at the end, and turns it into an
 * offset of the content at each layout. Wheel, drag and reveal all reach it through ScrollDown, in
 * canvas units.
 */
#include "engine/ui/widgets/scroll_view.h"

#include "engine/content/describe.h"

namespace engine {
namespace {

// Canvas units.
constexpr float kWheelStep = 60;
constexpr float kRevealMargin = 12;

}  // namespace

REGISTER_TYPE(UIScrollView);

void UIScrollView::Describe(Fields<UIScrollView>& f) {
    f.Required("content", &UIScrollView::content);
    f.Field("scrollbar", &UIScrollView::scrollbar);
    f.Watch("position", &UIScrollView::Position);
    f.Action("SetPosition", &UIScrollView::SetPosition);
}

void UIScrollView::SetPosition(float value) {
    position = Clamp01(value);
    // With a scrollbar, Position() reads the value back from it, so its limits and rounding have
    // the last word.
    if (scrollbar) scrollbar->SetValue(position);
}

float UIScrollView::Travel() const {
    return std::max(content->FullSize().y - FrameOf(Owner()).bounds.Size().y, 0.0f);
}

void UIScrollView::ScrollDown(float units) {
    // Content that fits has no travel to divide by. With a travel of 200, a step of 60 moves the
    // position by 0.3.
    if (Travel() > 0) SetPosition(Position() - units / Travel());
}

bool UIScrollView::OnPointer(PointerAction action, const PointerEvent& event) {
    // The drag comes in screen units, hence the division by scale.
    if (action == PointerAction::Drag) ScrollDown(event.delta.y / FrameOf(Owner()).Scale());
    if (action == PointerAction::Scroll) ScrollDown(-event.delta.y * kWheelStep);
    return action == PointerAction::Drag || action == PointerAction::Scroll;
}

void UIScrollView::Reveal(const Object& object) {
    const UIFrame view = FrameOf(Owner());
    const Rect shown = FrameOf(object).ScreenBounds();
    const float below = view.bounds.min.y - view.ToLocal(shown.min).y + kRevealMargin;
    const float above = view.ToLocal(shown.max).y - view.bounds.max.y + kRevealMargin;
    ScrollDown(std::max(below, 0.0f) - std::max(above, 0.0f));
}

void UIScrollView::Arrange() {
    const Ref<Object> selected = UIEvents::Selected();
    // Reveals on a change of selection only, or the user could not scroll away from the selected
    // object.
    if (selected && selected != lastSelected && selected->IsUnder(content->Owner())) Reveal(*selected);
    lastSelected = selected;
    content->SetAnchoredPosition({content->AnchoredPosition().x, (1 - Position()) * Travel()});
}

}  // namespace engine
