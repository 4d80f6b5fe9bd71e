#pragma once

#include <unordered_map>

#include "engine/ui/paint/bitmap.h"

struct _TTF_Font;

namespace engine {

/// The one typeface, for Latin, Chinese and Japanese. A service that needs no window.
class Font {
public:
    Font();
    ~Font();
    Font(const Font&) = delete;

    /// In font sizes.
    float Advance(char32_t code);
    /// A white glyph thickened by `spread` pixels, placed from the pen at the middle of its line.
    UIBitmap Rasterise(char32_t code, float pixelSize, float spread);

private:
    _TTF_Font* measuring = nullptr;
    _TTF_Font* drawing = nullptr;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace engine
