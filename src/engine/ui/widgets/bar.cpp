/*
 * Shows a value as a share of its maximum, in two ways. UIBar pushes the share into its images at
 * each layout, while UIRepeatedImage reads it from the bar as it paints and so has no trail.
 */
#include "engine/ui/widgets/bar.h"

#include "engine/content/describe.h"
#include "engine/core/time.h"
#include "engine/ui/paint/painter.h"

namespace engine {
namespace {

constexpr float kTrailSpeed = 0.5f;  // whole bars a second

}  // namespace

REGISTER_TYPE(UIBar);
REGISTER_TYPE(UIRepeatedImage);

void UIBar::Describe(Fields<UIBar>& f) {
    f.Field("valueMax", &UIBar::valueMax);
    f.Field("valueCurrent", &UIBar::valueCurrent);
    f.Field("fill", &UIBar::fill);
    f.Field("trail", &UIBar::trail);
    f.Action("SetValue", &UIBar::SetValue);
}

void UIBar::Arrange() {
    if (fill) fill->SetFillAmount(Share());
    // The trail sinks at a steady pace but stops at the fill: a drop from 0.8 to 0.3 takes one
    // second. A rise lifts it at once.
    if (trail) trail->SetFillAmount(std::max(Share(), trail->FillAmount() - kTrailSpeed * Time::RealDelta()));
}

void UIRepeatedImage::Describe(Fields<UIRepeatedImage>& f) {
    f.Required("sprite", &UIRepeatedImage::sprite);
    f.Field("repeatCount", &UIRepeatedImage::repeatCount);
    f.Field("bar", &UIRepeatedImage::bar);
    f.Field("emptyColor", &UIRepeatedImage::emptyColor);
}

void UIRepeatedImage::Paint(Painter& painter, const UIFrame& frame) {
    const Vec2 room = frame.bounds.Size();
    // Cells narrow when the row would not fit: four square pictures in 300 by 100 get 75 each.
    const Vec2 cell(std::min(room.y * sprite->size.x / sprite->size.y, room.x / repeatCount), room.y);
    const float full = repeatCount * (bar ? bar->Share() : 1);
    for (int i = 0; i < repeatCount; ++i) {
        const Vec2 corner = frame.bounds.min + Vec2(i * cell.x, 0);
        const Rect area = FitInside({corner, corner + cell}, sprite->size);
        // With five pictures at half, `full` is 2.5: two are whole, and the third is half drawn
        // over its dimmed copy.
        if (full < i + 1) painter.DrawSprite(frame, area, sprite.Shared(), emptyColor);
        painter.DrawSprite(frame, area, sprite.Shared(), color, {.amount = full - i});
    }
}

}  // namespace engine
