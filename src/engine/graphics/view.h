#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/layers.h"
#include "engine/core/named_enum.h"
#include "engine/graphics/lanes.h"

namespace engine {

/// What lies behind everything. `None` keeps what earlier cameras drew.
NAMED_ENUM(Background, Sky, Color, None);

/// A camera's settings, apart from where it stands.
struct Lens {
    float fieldOfView = 60;  // degrees, from bottom to top
    bool orthographic = false;
    float orthographicSize = 5;  // half the height, in metres
    float nearClip = 0.3f;
    float farClip = 1500;
    LayerMask cullingMask = LayerMask::All();
    Background background = Background::Sky;
    Color backgroundColor{0, 0, 0, 1};
    /// The width of the ground ahead on which shadows fall, in metres; 0 for none.
    float shadowDistance = 90;
};

/// One look at the world.
struct View : Lens {
    Mat4 ViewProjection() const;
    /// Half the height that is seen at `distance`.
    float HalfHeightAt(float distance) const;
    /// The direction in which a point is seen; not of unit length.
    Vec3 SightTo(Vec3 point) const { return orthographic ? rotation * kForward : point - position; }

    Vec3 position;
    Quat rotation = kNoRotation;
    float aspect = 1;
    /// Where shadows are centred, as a share of `shadowDistance` ahead.
    float shadowLead = 0.36f;
    /// Small things are left out, and far ones simplified, unless this is set.
    bool fullDetail = false;
};

inline constexpr int kShadowMapSize = 2048;

/// From the world to the sun's shadow map. It moves in whole texels, so that edges do not crawl.
Mat4 ShadowProjection(const View& view, Vec3 toSun);

class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);

    /// May say yes to a box just outside a corner. A view tests thousands of them, so four planes are
    /// tested at once, each just as it would be alone.
    bool Touches(Vec3 center, Vec3 extents) const {
        for (const Planes& four : planes) {
            const auto outside =
                (four.x * center.x + four.y * center.y + four.z * center.z) +
                    (four.reachX * extents.x + four.reachY * extents.y + four.reachZ * extents.z) + four.w <
                0;
            if (outside[0] | outside[1] | outside[2] | outside[3]) return false;
        }
        return true;
    }

private:
    /// Four planes, each part of them side by side, and the parts of their normals made positive. A plane
    /// that is left over lets everything through.
    struct Planes {
        Lanes x{}, y{}, z{}, w{1, 1, 1, 1};
        Lanes reachX{}, reachY{}, reachZ{};
    };

    std::array<Planes, 2> planes;
};

}  // namespace engine
