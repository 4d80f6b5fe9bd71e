/*
 * Describes the fields of graphics and images, and paints an image either as a sprite or, when it
 * has none, as a panel with an optional shadow.
 */
#include "engine/ui/image.h"

#include "engine/content/describe.h"
#include "engine/ui/paint/painter.h"

namespace engine {

REGISTER_TYPE(UIGraphic);
REGISTER_TYPE(UIImage);

void UIGraphic::Describe(Fields<UIGraphic>& f) {
    f.Field("color", &UIGraphic::color);
    f.Field("blocksPointer", &UIGraphic::blocksPointer);
}

void UIImage::Describe(Fields<UIImage>& f) {
    f.Field("sprite", &UIImage::sprite);
    f.Field("keepAspect", &UIImage::keepAspect);
    f.Field("fill", &UIImage::fill);
    // Goes through the setter, so a described value is clamped to between 0 and 1 as well.
    f.Property("fillAmount", &UIImage::FillAmount, &UIImage::SetFillAmount);
    f.Field("radius", &UIImage::radius);
    f.Field("shade", &UIImage::shade);
    f.Field("outline", &UIImage::outline);
    f.Field("outlineColor", &UIImage::outlineColor);
    f.Field("shadow", &UIImage::shadow);
    f.Field("shadowBlur", &UIImage::shadowBlur);
    f.Field("shadowColor", &UIImage::shadowColor);
}

void UIImage::Paint(Painter& painter, const UIFrame& frame) {
    if (!sprite) return PaintPanel(painter, frame);
    const Rect area = keepAspect ? FitInside(frame.bounds, sprite->size) : frame.bounds;
    painter.DrawSprite(frame, area, sprite.Shared(), color * tint, {fill, fillAmount});
}

void UIImage::PaintPanel(Painter& painter, const UIFrame& frame) const {
    const Fill shown{fill, fillAmount};
    // Drawn first, so that the panel covers it. The colour's alpha counts too, which makes the
    // shadow fade with its panel: 0.5 of each leaves 0.25.
    if (shadowColor.a > 0) {
        const Color cast = shadowColor.WithAlpha(shadowColor.a * color.a);
        painter.DrawPanel(frame, {frame.bounds.min + shadow, frame.bounds.max + shadow},
                          {.top = cast, .bottom = cast, .radius = radius, .blur = shadowBlur}, shown);
    }
    const Color top = color * tint;
    // `shade` affects only the bottom colour, and the panel blends from one to the other.
    painter.DrawPanel(frame, frame.bounds, {top, top * shade, radius, outline, outlineColor}, shown);
}

}  // namespace engine
