/*
 * Works out where UI objects lie by walking up their parents to the nearest Canvas, or to an empty
 * frame where the parents run out. FrameWithin then places each object in its parent's frame on
 * the way back down. Nothing is cached, so each query repeats the walk and sees the current
 * transforms.
 */
#include "engine/ui/rect.h"

#include "engine/content/describe.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-9f;

UIFrame FrameAround(const Object& object) {
    return object.Parent() ? FrameOf(*object.Parent()) : UIFrame{};
}

}  // namespace

Vec2 UIFrame::ToLocal(Vec2 screen) const {
    const glm::mat2 axes(toScreen);
    // Axes squashed flat, as by a scale of zero, have no inverse.
    if (std::abs(glm::determinant(axes)) < kTiny) return bounds.max;
    return glm::inverse(axes) * (screen - ToScreen({}));
}

Vec2 UIFrame::ToShare(Vec2 screen) const {
    return (ToLocal(screen) - bounds.min) / glm::max(bounds.Size(), kTiny);
}

Rect UIFrame::ScreenBounds() const {
    const Bounds box = Bounds{{bounds.min, 0}, {bounds.max, 0}}.Transformed(toScreen);
    return {box.min, box.max};
}

float UIFrame::Scale() const {
    // The longer axis counts, so that an unevenly scaled object is rasterised finely enough for
    // both.
    return std::max(Length(Vec2(toScreen[0])), Length(Vec2(toScreen[1])));
}

UIFrame FrameOf(const Object& object) {
    if (const auto canvas = object.GetComponent<Canvas>()) return canvas->Frame();
    return FrameWithin(FrameAround(object), object);
}

UIFrame FrameWithin(const UIFrame& parent, const Object& object) {
    Vec2 origin = parent.bounds.Center();
    Vec2 size = parent.bounds.Size();
    Vec2 pivot(0.5f);
    if (const auto rect = object.GetComponent<UIRect>()) {
        origin = rect->AnchorIn(parent.bounds);
        // Anchors at 0 and 1 in a parent 800 wide with a size of -20 give 780. A size that would
        // turn negative becomes zero.
        size = glm::max(size * (rect->anchorMax - rect->anchorMin) + rect->size, 0.0f);
        pivot = rect->pivot;
    }
    const Vec3 position(origin + Vec2(object.LocalPosition()), 0);
    return {{-size * pivot, size * (1.0f - pivot)},
            parent.toScreen * Compose(position, object.LocalRotation(), object.LocalScale())};
}

REGISTER_TYPE(UIRect);

void UIRect::Describe(Fields<UIRect>& f) {
    f.Field("size", &UIRect::size);
    f.Field("anchorMin", &UIRect::anchorMin);
    f.Field("anchorMax", &UIRect::anchorMax);
    f.Field("pivot", &UIRect::pivot);
    f.Watch("screenPosition", &UIRect::ScreenPosition);
    f.Watch("screenSize", [](UIRect& rect) { return FrameOf(rect.Owner()).ScreenBounds().Size(); });
}

void UIRect::SetScreenPosition(Vec2 pixels) {
    const UIFrame parent = FrameAround(Owner());
    // Undoes FrameWithin, which adds the local position to the same anchor point.
    SetAnchoredPosition(parent.ToLocal(pixels) - AnchorIn(parent.bounds));
}

Vec2 UIRect::AnchorIn(const Rect& parent) const {
    return parent.min + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
}

}  // namespace engine
