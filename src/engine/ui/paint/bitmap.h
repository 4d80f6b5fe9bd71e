#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Sprite;

/// Premultiplied RGBA, the bottom row first.
struct UIBitmap {
    Vec2Int size;
    std::vector<glm::u8vec4> pixels;
    Vec2 offset;  // of its bottom left corner from the point that it is drawn at
};

UIBitmap RasteriseSprite(const Sprite& sprite, Vec2Int size);

}  // namespace engine
