#pragma once

#include "engine/core/component.h"
#include "engine/core/geometry.h"

namespace engine {

/// Where a UI object lies: its rectangle around its own pivot, in canvas units with +Y up, and the way
/// from there to the screen's pixels.
struct UIFrame {
    Rect bounds;
    Mat4 toScreen{1};

    Vec2 ToScreen(Vec2 local) const { return toScreen * Vec4(local, 0, 1); }
    Vec2 ToLocal(Vec2 screen) const;
    /// A screen point as a share of the rectangle, from its bottom left.
    Vec2 ToShare(Vec2 screen) const;
    /// The upright box around it, in pixels.
    Rect ScreenBounds() const;
    /// Pixels to a unit.
    float Scale() const;
};

UIFrame FrameOf(const Object& object);
UIFrame FrameWithin(const UIFrame& parent, const Object& object);

/// An anchored rectangle. The object's local position is the pivot's offset from the anchors, so it can be
/// moved, turned and scaled like any other. A UI object without one fills its parent.
class UIRect : public Component {
public:
    static void Describe(Fields<UIRect>& f);

    Vec2 AnchoredPosition() const { return Owner().LocalPosition(); }
    void SetAnchoredPosition(Vec2 position) { Owner().SetLocalPosition({position, 0}); }
    /// Of the pivot, in pixels.
    Vec2 ScreenPosition() const { return FrameOf(Owner()).ToScreen({}); }
    void SetScreenPosition(Vec2 pixels);
    /// With the stretch between the anchors included.
    Vec2 FullSize() const { return FrameOf(Owner()).bounds.Size(); }
    /// The point of `parent` that the local position counts from.
    Vec2 AnchorIn(const Rect& parent) const;

    Vec2 size{100, 100};  // added to the distance between the anchors
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
};

}  // namespace engine
