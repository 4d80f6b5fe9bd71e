#pragma once

#include "engine/core/color.h"
#include "engine/core/named_enum.h"

namespace engine {

NAMED_ENUM(SpriteShape, Soft, Disc, Ring, Square);

/// The look of a flat quad. It travels in the vertices, so that all sprites can share one draw call.
struct SpriteStyle {
    SpriteShape shape = SpriteShape::Soft;
    /// 0 takes the scene's light, and 1 shines by itself.
    float glow = 0;
    /// 0 covers what lies behind it, and 1 only adds light.
    float additive = 0;
};

struct SpriteCorner {
    Vec3 position;
    Vec2 uv;  // the shape fills 0 to 1
    Color color;
};

}  // namespace engine
