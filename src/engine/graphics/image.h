#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine {

using Pixel = std::array<uint8_t, 4>;

/// A value from 0 to 255 rounded half away from zero, as lround does but cheaper, which shows in every sprite
/// and piece of debris of a frame: what is left after the whole part is exact. Outside that range it is
/// clamped, and NaN goes to 0.
inline uint8_t ToByte(float value) {
    if (!(value > 0)) return 0;
    if (value >= 255) return 255;
    const int whole = static_cast<int>(value);
    return static_cast<uint8_t>(whole + (value - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

Pixel ToPixel(Color color);

/// A picture in memory: sRGB with straight alpha, the top row first.
struct Image {
    Image() = default;
    explicit Image(Vec2Int size, Pixel fill = {});

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }
    Image Resized(Vec2Int newSize) const;
    std::string ToPng() const;
    std::string ToJpeg() const;

    Vec2Int size;
    std::vector<Pixel> pixels;
};

/// Lays pictures of one size out in rows, with a thin line between them.
Image Tiled(const std::vector<Image>& tiles, int columns);

}  // namespace engine
