#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/widgets/slider.h"

namespace engine {

/// A window on a taller child, which hangs from its top edge. It scrolls by wheel, by dragging and by its
/// scrollbar, and brings a newly selected object into view.
class UIScrollView : public UIMask, public PointerHandler, public UIArranger {
public:
    static void Describe(Fields<UIScrollView>& f);

    /// 1 at the top and 0 at the end.
    float Position() const { return scrollbar ? scrollbar->GetValue() : position; }
    void SetPosition(float value);
    bool OnPointer(PointerAction action, const PointerEvent& event) override;
    void Arrange() override;

private:
    float Travel() const;
    void ScrollDown(float units);
    void Reveal(const Object& object);

    Ref<UIRect> content;
    Ref<UIScrollbar> scrollbar;
    float position = 1;
    Ref<Object> lastSelected;
};

}  // namespace engine
