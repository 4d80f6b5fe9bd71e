#pragma once

#include "engine/ui/widgets/button.h"

namespace engine {

/// Picks a value along its rectangle: from the left or, when `vertical`, from the bottom.
class UISlider : public UIControl, public UIArranger {
public:
    static void Describe(Fields<UISlider>& f);

    float GetValue() const { return value; }
    /// Keeps within the range, and raises `onValueChanged` when that is a change.
    void SetValue(float wanted);
    bool OnPointer(PointerAction action, const PointerEvent& event) override;
    void Arrange() override;

    float minValue = 0;
    float maxValue = 1;
    Event<float> onValueChanged;

private:
    float value = 0;
    bool vertical = false;
    bool wholeNumbers = false;
    Ref<UIImage> fill;
    Ref<UIRect> handle;  // a child, whose anchors are moved
};

/// The position of a scroll view: 1 at the top and 0 at the end.
class UIScrollbar : public UISlider {};

}  // namespace engine
