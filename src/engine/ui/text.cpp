/*
 * Lays out a label and paints it glyph by glyph, in up to three passes from back to front: shadow,
 * outline, then the text itself. The layout is kept along with the request it answers, and is made
 * anew only when the text, the room or a setting in that request differs.
 */
#include "engine/ui/text.h"

#include "engine/content/describe.h"
#include "engine/ui/paint/painter.h"

namespace engine {
namespace {

// Shares of the font's size. Dense ideographs clog when they are thickened as much as letters are.
constexpr float kLetterWeight = 0.028f;
constexpr float kIdeographWeight = 0.014f;

}  // namespace

REGISTER_TYPE(UIText);

void UIText::Describe(Fields<UIText>& f) {
    f.Field("text", &UIText::text);
    f.Field("size", &UIText::size);
    f.Field("align", &UIText::align);
    f.Field("wrap", &UIText::wrap);
    f.Field("shrink", &UIText::shrink);
    f.Field("bold", &UIText::bold);
    f.Field("lineSpacing", &UIText::lineSpacing);
    f.Field("outline", &UIText::outline);
    f.Field("outlineColor", &UIText::outlineColor);
    f.Field("shadow", &UIText::shadow);
    f.Watch("shownSize", [](UIText& self) { return self.LaidOut(FrameOf(self.Owner()).bounds.Size()).size; });
}

const TextLayout& UIText::LaidOut(Vec2 room) {
    // Bold thickens letters on both sides, so they are also set further apart.
    TextRequest wanted{text, room, size, lineSpacing, bold ? 1.5f * kLetterWeight : 0, wrap, shrink};
    if (wanted == request) return layout;
    request = std::move(wanted);
    return layout = LayOutText(request);
}

void UIText::Paint(Painter& painter, const UIFrame& frame) {
    const Vec2 room = frame.bounds.Size();
    const TextLayout& laid = LaidOut(room);
    const float lineHeight = laid.size * lineSpacing;
    // `align.y` shares out the spare height: two lines of 30 in a room of 100 leave 40, so at 0.5
    // the text starts 20 below the upper edge.
    const float top = frame.bounds.max.y - (room.y - lineHeight * laid.lines.size()) * (1 - align.y);

    // Each pass covers the whole text, so that no letter's outline lands on its neighbour's ink.
    const auto pass = [&](Vec2 offset, float spread, Color ink) {
        float middle = top - lineHeight / 2;
        for (const TextLine& line : laid.lines) {
            const float left = frame.bounds.min.x + (room.x - line.width * laid.size) * align.x;
            for (const auto& [code, x] : line.glyphs) {
                const float weight = !bold ? 0 : IsIdeographic(code) ? kIdeographWeight : kLetterWeight;
                painter.DrawGlyph(frame, Vec2(left + x * laid.size, middle) + offset, code, laid.size,
                                  spread + weight * laid.size, ink);
            }
            middle -= lineHeight;
        }
    };
    // The outline shrinks with the text: 2 units at size 24 become 1 when it is laid out at 12.
    const float spread = outline * laid.size / size;
    // The outline and the shadow fade along with the text.
    const Color edge = outlineColor.WithAlpha(outlineColor.a * color.a);
    if (shadow != Vec2()) pass(shadow, spread, edge);
    if (outline > 0) pass({}, spread, edge);
    pass({}, 0, color);
}

}  // namespace engine
