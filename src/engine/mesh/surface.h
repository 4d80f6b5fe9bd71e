#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// One shape of a model in its own space, before it is placed, painted and cut into triangles.
/// Smooth shading runs across the faces that share a point.
struct Surface {
    using Ring = std::vector<uint32_t>;

    struct Pull {
        std::string bone;
        float weight = 1;
    };
    /// What a point or face leaves unset comes from the shape's style.
    struct Point {
        Vec3 position;
        std::optional<Color> color{};
        std::optional<float> height{};  // -1 on the belly to 1 on the back
        std::vector<Pull> pulls{};
    };
    struct Face {
        Ring corners;  // clockwise
        std::optional<Color> color;
    };

    uint32_t Add(Point point);
    /// Copies the ring's points, to make a hard edge there.
    Ring Split(const Ring& ring);
    /// Repeated corners are dropped, and so is a face left with fewer than three.
    void AddFace(Ring corners, std::optional<Color> color = {});
    /// A band of faces between two rings that run clockwise, seen from `from` towards `to`.
    void Stitch(const Ring& from, const Ring& to, std::optional<Color> color = {});
    /// Closes both ends of what was stitched from `first` to `last`.
    void Cap(const Ring& first, Ring last);
    void Flip();
    /// Flips a closed surface that is inside out.
    void FaceOutwards();

    /// As long as twice the face's area.
    Vec3 AreaNormal(const Face& face) const;
    /// Positions in `face.corners`, three a triangle. The face may be concave.
    Ring Triangulate(const Face& face) const;
    /// A strip of triangles over the corners of a convex face, by their places in it.
    static Ring Zigzag(uint32_t size);

    std::vector<Point> points;
    std::vector<Face> faces;
    bool smooth = false;  // unless the style says otherwise
};

}  // namespace engine
