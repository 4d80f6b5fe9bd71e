#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/named_enum.h"

namespace engine {

NAMED_ENUM(ParticleShape, Soft, Disc, Ring, Square);

/// The look of a flat quad. It travels in the vertices, so that all sprites can share one draw call.
struct SpriteStyle {
    ParticleShape shape = ParticleShape::Soft;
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

/// `right` and `up` reach from the middle to the edges.
inline std::array<SpriteCorner, 4> SpriteQuad(Vec3 center, Vec3 right, Vec3 up, Color color) {
    return {{{center - right - up, {0, 0}, color},
             {center - right + up, {0, 1}, color},
             {center + right + up, {1, 1}, color},
             {center + right - up, {1, 0}, color}}};
}

}  // namespace engine
