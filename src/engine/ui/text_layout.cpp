/*
 * Decodes UTF-8, breaks it into lines and shrinks the size until they fit. Glyph positions and
 * line widths are in font sizes, so a smaller size means a wider line to fill, and the lines are
 * broken afresh at each attempt.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <bit>

#include "engine/core/service.h"
#include "engine/ui/paint/font.h"

namespace engine {
namespace {

constexpr float kSmallestShare = 0.4f;
constexpr float kShrinkStep = 0.95f;
constexpr std::u32string_view kNeverFirst =
    U"，。、．：；！？）」』】》”…ー～・ゃゅょっァィゥェォャュョッ,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（「『【《“(";

std::u32string Decode(const std::string& text) {
    std::u32string codes;
    for (const unsigned char byte : text) {
        const int lead = std::countl_one(byte);
        if (lead != 1) {
            // Keeps the lead byte's payload, to which each continuation byte adds six bits: E4 BD
            // A0 becomes 4, 0x13D, then 0x4F60.
            codes.push_back(byte & (0x7F >> lead));
        } else if (!codes.empty()) {
            codes.back() = codes.back() << 6 | (byte & 0x3F);
        }
    }
    return codes;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // Refusing a break before a space moves it past the whole run of spaces.
    if (after == ' ' || kNeverFirst.find(after) != kNeverFirst.npos) return false;
    if (kNeverLast.find(before) != kNeverLast.npos) return false;
    return before == ' ' || IsIdeographic(before) || IsIdeographic(after);
}

/// A word longer than `width` is left whole, and so overflows.
std::vector<TextLine> BreakLines(const std::u32string& codes, float width, float letterSpacing) {
    Font& font = Service<Font>();
    std::vector<TextLine> lines(1);
    float pen = 0;
    // The glyph index of the last place to break, where 0 means none yet, as a break needs a glyph
    // before it.
    size_t breakAt = 0;
    float widthAtBreak = 0;
    for (size_t i = 0; i < codes.size(); ++i) {
        const char32_t code = codes[i];
        if (code == '\n') {
            lines.emplace_back();
            pen = 0;
            breakAt = 0;
            continue;
        }
        TextLine& line = lines.back();
        if (!line.glyphs.empty() && MayBreakBetween(codes[i - 1], code)) {
            breakAt = line.glyphs.size();
            widthAtBreak = line.width;
        }
        const float x = pen;
        pen += font.Advance(code) + letterSpacing;
        // Spaces move the pen but leave no glyph, so those at the end of a line do not count in
        // its width.
        if (code == ' ') continue;
        line.glyphs.push_back({code, x});
        line.width = pen;
        if (pen <= width || breakAt == 0) continue;

        // With advances of 0.5 and a width of 2, "ab cd" overflows at the d: c and d move down to
        // 0 and 0.5, and the first line goes back to a width of 1.
        TextLine next{{line.glyphs.begin() + breakAt, line.glyphs.end()}};
        const float start = next.glyphs.front().x;
        for (TextLine::Glyph& glyph : next.glyphs) glyph.x -= start;
        next.width = pen -= start;
        line.glyphs.resize(breakAt);
        line.width = widthAtBreak;
        // May move the lines in memory, so `line` must not be used after this.
        lines.push_back(std::move(next));
        breakAt = 0;
    }
    return lines;
}

bool Fits(const TextLayout& layout, const TextRequest& request) {
    // The last line counts as one font size without spacing: three lines at 1.25 and size 20 need
    // 70. There is at least one line, or the subtraction would wrap around.
    const float height = (1 + (layout.lines.size() - 1) * request.lineSpacing) * layout.size;
    return height <= request.room.y && std::ranges::all_of(layout.lines, [&](const TextLine& line) {
               return line.width * layout.size <= request.room.x;
           });
}

}  // namespace

TextLayout LayOutText(const TextRequest& request) {
    if (request.size <= 0) return {};
    const std::u32string codes = Decode(request.text);
    for (float size = request.size;; size *= kShrinkStep) {
        const float width = request.wrap ? request.room.x / size : INFINITY;
        TextLayout layout{BreakLines(codes, width, request.letterSpacing), size};
        // Shrinking ends at the 18th step, about 0.397 of the size asked for, and that layout is
        // returned even if it overflows.
        if (!request.shrink || size < request.size * kSmallestShare || Fits(layout, request)) return layout;
    }
}

}  // namespace engine
