/*
 * Small value types for rays, boxes and rectangles, whose answers are worked out from their fields
 * on each call. Bounds counts its faces as inside, while Rect leaves out its max edges.
 */
#pragma once

#include "engine/core/math.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  // unit length

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    // A default box is the single point at the origin, so growing one keeps the origin inside;
    // start from a first real point.
    Bounds Including(Vec3 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    Bounds Including(const Bounds& other) const { return Including(other.min).Including(other.max); }

    /// The smallest such box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        const Vec3 center = matrix * Vec4(Center(), 1);
        const Vec3 half = Extents();
        // Absolute columns add up the furthest reach along each axis: half sizes (1, 2, 3) turned
        // 90 degrees about Y give (3, 2, 1).
        const Vec3 reach =
            glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
        return {center - reach, center + reach};
    }
};

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    // A point on the edge between two adjoining rectangles belongs to just one of them.
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool Overlaps(const Rect& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

}  // namespace engine
