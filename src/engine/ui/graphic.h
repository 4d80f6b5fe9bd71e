#pragma once

#include "engine/core/color.h"
#include "engine/ui/rect.h"

namespace engine {

class Painter;

/// Something that shows in a UI object's rectangle.
class UIGraphic : public Component {
public:
    static void Describe(Fields<UIGraphic>& f);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    virtual void Paint(Painter& painter, const UIFrame& frame) = 0;

    /// The pointer stops here, and its events go to the nearest handler at or above this object.
    bool blocksPointer = false;

protected:
    Color color;
};

/// Places things below it once a frame, before anything is drawn.
class UIArranger {
public:
    virtual ~UIArranger() = default;
    virtual void Arrange() = 0;
};

}  // namespace engine
