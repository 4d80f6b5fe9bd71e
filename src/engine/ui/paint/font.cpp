/*
 * Measures glyphs and turns them into bitmaps with SDL_ttf. Two handles of the same font are kept,
 * because `Rasterise` changes the size and outline of `drawing`, while `Advance` relies on
 * `measuring` staying at its one size.
 */
#include "engine/ui/paint/font.h"

#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kMeasuringSize = 512;
constexpr float kMiddleAboveBaseline = 0.36f;  // font sizes

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

TTF_Font* Open() {
    TTF_Font* font = TTF_OpenFont(kFontFile, kMeasuringSize);
    if (!font) throw std::runtime_error(std::string("cannot open the font: ") + TTF_GetError());
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

Surface Render(TTF_Font* font, char32_t code, int stroke) {
    TTF_SetFontOutline(font, stroke);
    return {TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}), SDL_FreeSurface};
}

// Reads the alpha in the top byte of a pixel. A missing surface or a point outside it counts as
// empty, so callers may sample beyond the edges.
int Coverage(const SDL_Surface* surface, int x, int y) {
    if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return 0;
    return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] >> 24;
}

}  // namespace

Font::Font() {
    TTF_Init();
    measuring = Open();
    drawing = Open();
}

Font::~Font() {
    TTF_CloseFont(drawing);
    TTF_CloseFont(measuring);
    TTF_Quit();
}

// In units of the font size: 256 at the measuring size gives 0.5, or 16 pixels for text of size
// 32. A glyph that cannot be measured is remembered as 0 and not tried again.
float Font::Advance(char32_t code) {
    const auto [known, isNew] = advances.try_emplace(code);
    int advance = 0;
    if (isNew && TTF_GlyphMetrics32(measuring, code, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
        known->second = static_cast<float>(advance) / kMeasuringSize;
    }
    return known->second;
}

UIBitmap Font::Rasterise(char32_t code, float pixelSize, float spread) {
    // Sizes and strokes come in whole pixels only, so the glyph is drawn larger and averaged down.
    const int over = pixelSize < 48 ? 4 : 2;
    // A size of 20 with a spread of 1.5 is drawn at 80 with a stroke of 6.
    const int stroke = RoundToInt(spread * over);
    TTF_SetFontSize(drawing, std::max(RoundToInt(pixelSize * over), 1));
    const Surface rim = stroke > 0 ? Render(drawing, code, stroke) : Surface(nullptr, SDL_FreeSurface);
    const Surface body = Render(drawing, code, 0);
    if (!body) return {};
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(drawing, code, &left, nullptr, nullptr, &top, nullptr);

    // The extra pixel makes up for the division rounding down: a body 30 wide with a stroke of 6
    // takes 42 / 4 + 1 = 11 columns.
    UIBitmap bitmap{(Vec2Int(body->w, body->h) + 2 * stroke) / over + 1};
    // SDL's rows start at the top and those of `UIBitmap` at the bottom, hence the count downward.
    for (int row = bitmap.size.y - 1; row >= 0; --row) {
        for (int column = 0; column < bitmap.size.x; ++column) {
            int sum = 0;
            for (int i = 0; i < over * over; ++i) {
                const int x = column * over + i % over;
                const int y = row * over + i / over;
                // The rim reaches one stroke further out on each side, so the body is shifted by
                // that much to sit in its middle.
                sum +=
                    std::min(Coverage(body.get(), x - stroke, y - stroke) + Coverage(rim.get(), x, y), 255);
            }
            // One value fills all four channels, which is white with premultiplied alpha.
            bitmap.pixels.emplace_back(sum / (over * over));
        }
    }
    const Vec2 topLeft(std::min(left, 0) - stroke, std::max(TTF_FontAscent(drawing), top) + stroke);
    // Goes from the top left corner to the bottom left, then moves the origin from the baseline to
    // the middle of the text, 7.2 pixels higher at size 20.
    bitmap.offset =
        topLeft / static_cast<float>(over) - Vec2(0, bitmap.size.y + kMiddleAboveBaseline * pixelSize);
    return bitmap;
}

}  // namespace engine
