#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct TextRequest {
    std::string text;
    Vec2 room;
    float size = 0;
    float lineSpacing = 1;  // this and the next are shares of the size
    float letterSpacing = 0;
    bool wrap = true;
    bool shrink = true;

    bool operator==(const TextRequest&) const = default;
};

/// Measured in font sizes.
struct TextLine {
    struct Glyph {
        char32_t code;
        float x;
    };
    std::vector<Glyph> glyphs;
    float width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float size = 0;  // after any shrinking
};

/// Breaks lines at spaces and between ideographs, but never before closing punctuation.
TextLayout LayOutText(const TextRequest& request);

/// Chinese, Japanese or Korean, with their punctuation.
constexpr bool IsIdeographic(char32_t code) {
    return code >= 0x2E80;
}

}  // namespace engine
