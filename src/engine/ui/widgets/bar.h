#pragma once

#include "engine/ui/image.h"

namespace engine {

/// A whole number out of a maximum, such as health. What was just lost lingers in `trail`.
class UIBar : public Component, public UIArranger {
public:
    static void Describe(Fields<UIBar>& f);

    int GetValue() const { return valueCurrent; }
    void SetValue(int value) { valueCurrent = std::max(std::min(value, valueMax), 0); }
    float Share() const { return InverseLerp(0, valueMax, valueCurrent); }
    void Arrange() override;

    int valueMax = 100;

private:
    int valueCurrent = 100;
    Ref<UIImage> fill;
    Ref<UIImage> trail;
};

/// A row of one picture, such as hearts. With a bar, those beyond its value are dimmed.
class UIRepeatedImage : public UIGraphic {
public:
    static void Describe(Fields<UIRepeatedImage>& f);
    void Paint(Painter& painter, const UIFrame& frame) override;

    int repeatCount = 3;

private:
    Asset<Sprite> sprite;
    Ref<UIBar> bar;
    Color emptyColor{0.2f, 0.15f, 0.2f, 0.6f};
};

}  // namespace engine
