/*
 * Makes colours from hex text or from hue, saturation and value, and blends them channel by
 * channel.
 */
#include "engine/core/color.h"

#include <charconv>
#include <cstdint>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so stopping early means bad text.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha: "#102030" becomes 0x102030FF.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Color Color::FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // At hue 0, red gives |0 - 3| - 1 = 2, clamped to 1, while green gives |4 - 3| - 1 = 0.
        const float pure = Clamp01(std::abs(Repeat(hue + offset, 1) * 6 - 3) - 1);
        return value * Lerp(1, pure, saturation);
    };
    return {channel(0), channel(2.0f / 3), channel(1.0f / 3), 1};
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace engine
