#pragma once

#include "engine/content/asset.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

/// From the left, from the bottom, or clockwise from the top.
NAMED_ENUM(FillKind, Horizontal, Vertical, Radial);

/// A sprite tinted by the colour or, without one, a rounded panel of that colour.
class UIImage : public UIGraphic {
public:
    static void Describe(Fields<UIImage>& f);

    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> value) { sprite = std::move(value); }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
    void Paint(Painter& painter, const UIFrame& frame) override;

    Color tint;  // a control's answer to the pointer, on top of the colour

private:
    void PaintPanel(Painter& painter, const UIFrame& frame) const;

    Asset<Sprite> sprite;
    bool keepAspect = true;
    FillKind fill = FillKind::Horizontal;
    float fillAmount = 1;

    float radius = 0;
    Color shade;        // multiplies the colour towards the bottom
    float outline = 0;  // inside the rectangle
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadow;  // its offset
    float shadowBlur = 0;
    Color shadowColor{0, 0, 0, 0};
};

}  // namespace engine
