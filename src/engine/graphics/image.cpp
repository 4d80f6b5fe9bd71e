/*
 * Converts colours to bytes, and resizes, encodes and tiles pictures held in memory. The stb calls
 * take pixels as one tightly packed run of four bytes each, which is how `Image` stores them.
 */
#include "engine/graphics/image.h"

#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kChannels = 4;

}  // namespace

Pixel ToPixel(Color color) {
    // 0.5 becomes 127.5, which `ToByte` rounds to 128.
    const auto channel = [](float value) { return ToByte(Clamp01(value) * 255); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// Widened before multiplying, so that a large area does not overflow int.
Image::Image(Vec2Int size, Pixel fill) : size(size), pixels(static_cast<size_t>(size.x) * size.y, fill) {}

Image Image::Resized(Vec2Int newSize) const {
    Image resized(newSize);
    // A stride of 0 means rows without padding. Both pictures need at least one pixel, as `front`
    // is undefined on an empty vector.
    stbir_resize_uint8(pixels.front().data(), size.x, size.y, 0, resized.pixels.front().data(), newSize.x,
                       newSize.y, 0, kChannels);
    return resized;
}

// stb may hand over its output in several chunks, so each is appended.
static void AppendBytes(void* to, void* bytes, int count) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
}

std::string Image::ToJpeg() const {
    constexpr int kQuality = 75;
    std::string jpeg;
    stbi_write_jpg_to_func(AppendBytes, &jpeg, size.x, size.y, kChannels, pixels.data(), kQuality);
    return jpeg;
}

std::string Image::ToPng() const {
    std::string png;
    stbi_write_png_to_func(AppendBytes, &png, size.x, size.y, kChannels, pixels.data(), 0);
    return png;
}

Image Tiled(const std::vector<Image>& tiles, int columns) {
    constexpr int kGap = 2;
    constexpr Pixel kLine{40, 40, 48, 255};
    const int count = static_cast<int>(tiles.size());
    // Throws when there are no tiles.
    const Vec2Int pitch = tiles.at(0).size + kGap;
    columns = std::clamp(columns, 1, count);
    // Five 10 x 10 tiles in 3 columns have a pitch of 12 and need (5 + 2) / 3 = 2 rows, so the
    // sheet is 34 x 22 without the trailing gap. Cells left over keep the line's colour.
    Image sheet(pitch * Vec2Int(columns, (count + columns - 1) / columns) - kGap, kLine);
    for (int i = 0; i < count; ++i) {
        const Image& tile = tiles[i];
        const Vec2Int corner = pitch * Vec2Int(i % columns, i / columns);
        for (int y = 0; y < tile.size.y; ++y) {
            std::copy_n(&tile.At(0, y), tile.size.x, &sheet.At(corner.x, corner.y + y));
        }
    }
    return sheet;
}

}  // namespace engine
