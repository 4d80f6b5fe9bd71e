/*
 * Keeps a shape as points and faces that index them, and cuts faces into triangles. Stitch and Cap
 * turn rings of indices into faces through AddFace, which drops those with under three corners, so
 * the later steps can read a first corner. Winding tells which side a face shows, and both ways of
 * cutting keep it.
 */
#include "engine/mesh/surface.h"

#include <algorithm>
#include <numeric>
#include <ranges>

namespace engine {

uint32_t Surface::Add(Point point) {
    points.push_back(std::move(point));
    return static_cast<uint32_t>(points.size() - 1);
}

Surface::Ring Surface::Split(const Ring& ring) {
    Ring copy;
    // Neighbours that repeat share one copy: with 10 points, {4, 4, 7} becomes {10, 10, 11}, and
    // AddFace can still drop the repeat.
    for (size_t i = 0; i < ring.size(); ++i)
        copy.push_back(i > 0 && ring[i] == ring[i - 1] ? copy.back() : Add(points[ring[i]]));
    return copy;
}

void Surface::AddFace(Ring corners, std::optional<Color> color) {
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    // The step above compares neighbours only. Where a ring has shrunk to one point, the quad {0,
    // 5, 6, 0} becomes the triangle {0, 5, 6} here.
    if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
    if (corners.size() >= 3) faces.push_back({std::move(corners), color});
}

void Surface::Stitch(const Ring& from, const Ring& to, std::optional<Color> color) {
    for (size_t i = 0; i < from.size(); ++i) {
        const size_t next = (i + 1) % from.size();
        AddFace({from[i], to[i], to[next], from[next]}, color);
    }
}

void Surface::Cap(const Ring& first, Ring last) {
    AddFace(first);
    std::ranges::reverse(last);
    AddFace(std::move(last));
}

void Surface::Flip() {
    for (Face& face : faces) std::ranges::reverse(face.corners);
}

void Surface::FaceOutwards() {
    float volume = 0;
    // Six times the signed volume of the pyramid from the origin to the face. Over a closed
    // surface the sum does not depend on where the origin lies.
    for (const Face& face : faces) volume += Dot(AreaNormal(face), points[face.corners[0]].position);
    if (volume < 0) Flip();
}

Vec3 Surface::AreaNormal(const Face& face) const {
    const auto edge = [&](size_t i) {
        return points[face.corners[i]].position - points[face.corners[0]].position;
    };
    Vec3 sum = kZero;
    for (size_t i = 2; i < face.corners.size(); ++i) sum += Cross(edge(i - 1), edge(i));
    return sum;
}

// A convex face is cut in a strip that zigzags from one end to the other, so that each triangle stays narrow
// and a small body on a wide face lies over few of their bounds. Any other face has one corner after another
// cut off that is convex and has no other corner inside it.
Surface::Ring Surface::Triangulate(const Face& face) const {
    const Vec3 normal = AreaNormal(face);
    const auto at = [&](uint32_t corner) { return points[face.corners[corner]].position; };
    const auto turn = [&](uint32_t a, uint32_t b, uint32_t c) {
        return Dot(Cross(at(b) - at(a), at(c) - at(a)), normal);
    };
    const auto size = static_cast<uint32_t>(face.corners.size());
    const auto convexAt = [&](uint32_t i) { return turn(i, (i + 1) % size, (i + 2) % size) > 0; };
    if (std::ranges::all_of(std::views::iota(0u, size), convexAt)) return Zigzag(size);
    Ring left(face.corners.size()), triangles;
    std::iota(left.begin(), left.end(), 0);
    for (size_t refused = 0; left.size() >= 3;) {
        const uint32_t a = left[0], b = left[1], c = left[2];
        const auto inside = [&](uint32_t p) {
            // A corner on the new edge from c to a also blocks the cut.
            return turn(a, b, p) > 0 && turn(b, c, p) > 0 && turn(c, a, p) >= 0;
        };
        const bool isEar = turn(a, b, c) > 0 && std::none_of(left.begin() + 3, left.end(), inside);
        // After a full round without an ear, the corner is cut off regardless, so the loop ends on
        // a degenerate face too.
        if (!isEar && ++refused <= left.size()) {
            std::rotate(left.begin(), left.begin() + 1, left.end());
            continue;
        }
        triangles.insert(triangles.end(), {a, b, c});
        left.erase(left.begin() + 1);
        refused = 0;
    }
    return triangles;
}

Surface::Ring Surface::Zigzag(uint32_t size) {
    Ring triangles;
    // Five corners give {0, 1, 4}, {1, 3, 4} and {1, 2, 3}.
    for (uint32_t low = 0, high = size - 1, i = 0; high - low >= 2; ++i) {
        if (i % 2 == 0) {
            triangles.insert(triangles.end(), {low, low + 1, high});
            ++low;
        } else {
            triangles.insert(triangles.end(), {low, high - 1, high});
            --high;
        }
    }
    return triangles;
}

}  // namespace engine
