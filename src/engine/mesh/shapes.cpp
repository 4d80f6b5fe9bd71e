/*
 * Makes the surfaces of boxes, lathes, extrusions and free faces from their descriptions. The
 * first three build a row of rings with equally many points, stitch neighbours together and,
 * unless a lathe is open, cap the ends. Where part of a ring shrinks to a point, that point is
 * repeated to keep the count. Lathes and extrusions split rings at caps and creases, so that
 * normals are not averaged across those edges.
 */
#include "engine/mesh/shapes.h"

#include "engine/content/describe.h"

namespace engine {
namespace {

using Ring = Surface::Ring;

constexpr int kLatheSegments = 12;
constexpr float kCreaseAngle = 50;  // a sharper corner of a lathe's profile stays hard

struct Box {
    static void Describe(Fields<Box>& f) {
        f.Required("size", &Box::size);
        f.Field("bevel", &Box::bevel);
        f.Field("taper", &Box::taper);
        f.Field("lean", &Box::lean);
    }

    /// The outline at one latitude of the rounded corners, where 90 is the top or bottom face.
    Ring Outline(Surface& surface, float side, float latitude, int steps) const {
        const Vec3 half = size * 0.5f;
        // Capped at half the shortest side, where opposite roundings meet: a box of 1 by 1 by 0.2
        // with a bevel of 0.3 gets 0.1.
        const float radius = std::min({bevel, half.x, half.y, half.z});
        // Without a radius, or at the very top or bottom, a corner's arc is a single point.
        // Repeating it leaves the ring with 4 * (steps + 1) entries, like the others.
        const bool isPointed = radius <= 0 || latitude >= 90;
        Ring ring;
        for (int quarter = 0; quarter < 4; ++quarter) {
            // The centre of the corner's rounding. The corners are visited from (-x, +z) by (-x,
            // -z) and (+x, -z) to (+x, +z), and the yaw below sweeps the same way round.
            const Vec3 corner = Vec3(quarter < 2 ? -1 : 1, side, quarter % 3 == 0 ? 1 : -1) * (half - radius);
            for (int i = 0; i <= steps; ++i) {
                const Quat turn = Euler(-side * latitude, -90.0f * (quarter + float(i) / steps), 0);
                ring.push_back(isPointed && i > 0 ? ring.back()
                                                  : surface.Add({Bend(corner + turn * kForward * radius)}));
            }
        }
        return ring;
    }

    Vec3 Bend(Vec3 point) const {
        // 0 at the bottom, which stays put, and 1 at the top, which gets the full taper and lean.
        // In a box of size 2 with a taper of 0.5 and a lean of (1, 0), the top corner (1, 1, 1)
        // goes to (1.5, 1, 0.5).
        const float rise = InverseLerp(-size.y / 2, size.y / 2, point.y);
        const Vec2 plan = Vec2(point.x, point.z) * Lerp(Vec2(1), taper, rise) + lean * rise;
        return {plan.x, point.y, plan.y};
    }

    Vec3 size;
    float bevel = 0;
    Vec2 taper{1, 1};
    Vec2 lean;
};

struct Lathe {
    struct Step {
        static void Describe(Fields<Step>& f) {
            f.Required("radius", &Step::radius);
            f.Required("y", &Step::y);
            f.Field("color", &Step::color);
        }
        Vec3 Place() const { return {radius, y, 0}; }

        float radius = 0;
        float y = 0;
        std::optional<Color> color;  // of the band that starts here
    };

    static void Describe(Fields<Lathe>& f) {
        f.Required("profile", &Lathe::profile);
        f.Field("open", &Lathe::open);
    }

    // Needs a neighbour on both sides, so `i` may be neither the first step nor the last. The side
    // and lid of a cylinder meet at 90 degrees and count as a crease.
    bool IsCrease(size_t i) const {
        const Vec3 here = profile[i].Place();
        return Angle(here - profile[i - 1].Place(), profile[i + 1].Place() - here) > kCreaseAngle;
    }

    std::vector<Step> profile;
    bool open = false;
};

Ring Circle(Surface& surface, const Lathe::Step& step, int segments) {
    if (step.radius < 1e-5f) return Ring(segments, surface.Add({{0, step.y, 0}}));
    Ring ring;
    for (int i = 0; i < segments; ++i) {
        // The half step turns flat sides, not corners, towards the axes when there are 4 segments.
        const float angle = 2 * kPi * (i + 0.5f) / segments;
        ring.push_back(
            surface.Add({{-std::sin(angle) * step.radius, step.y, std::cos(angle) * step.radius}}));
    }
    return ring;
}

NAMED_ENUM(ExtrusionAxis, x, y, z);

struct Extrusion {
    static void Describe(Fields<Extrusion>& f) {
        f.Required("outline", &Extrusion::outline);
        f.Required("depth", &Extrusion::depth);
        f.Field("axis", &Extrusion::axis);
        f.Field("bevel", &Extrusion::bevel);
    }

    Ring Layer(Surface& surface, float along, float inset) const {
        const size_t count = outline.size();
        float area = 0;
        // Twice the signed area. Its sign tells which way round the outline runs, so that a
        // positive inset leads inwards either way.
        for (size_t i = 0; i < count; ++i) area += Cross({outline[i], 0}, {outline[(i + 1) % count], 0}).z;
        Ring ring;
        for (size_t i = 0; i < count; ++i) {
            const Vec2 in = Normalized(outline[i] - outline[(i + count - 1) % count]);
            const Vec2 out = Normalized(outline[(i + 1) % count] - outline[i]);
            // The sum of both edges' normals, scaled so that the point ends up `inset` away from
            // both edges. At a square corner with `in` (1, 0) and `out` (0, 1) it is (-1, 1). The
            // floor of 0.3 keeps a very sharp corner from shooting far off.
            const Vec2 mitre = Vec2(-in.y - out.y, in.x + out.x) / std::max(1 + glm::dot(in, out), 0.3f);
            ring.push_back(surface.Add({Lift(outline[i] + mitre * inset * Sign(area), along)}));
        }
        return ring;
    }

    Vec3 Lift(Vec2 p, float along) const {
        if (axis == ExtrusionAxis::x) return {along, p.y, p.x};
        return axis == ExtrusionAxis::y ? Vec3(p.x, along, p.y) : Vec3(p, along);
    }

    std::vector<Vec2> outline;
    float depth = 0;
    ExtrusionAxis axis = ExtrusionAxis::z;
    float bevel = 0;
};

struct Faces {
    static void Describe(Fields<Faces>& f) {
        f.Required("points", &Faces::points);
        f.Required("faces", &Faces::faces);
        f.Field("colors", &Faces::colors);
        f.Field("pointColors", &Faces::pointColors);
    }

    std::vector<Vec3> points;
    std::vector<std::vector<int>> faces;  // counting from 1
    std::vector<Color> colors;
    std::vector<Color> pointColors;
};

// A list may be shorter than what it colours; what is left over gets no colour of its own and
// falls back on the style's.
std::optional<Color> ColorAt(const std::vector<Color>& colors, size_t index) {
    return index < colors.size() ? std::optional(colors[index]) : std::nullopt;
}

void StitchAll(Surface& surface, const std::vector<Ring>& rings) {
    for (size_t i = 1; i < rings.size(); ++i) surface.Stitch(rings[i - 1], rings[i]);
}

}  // namespace

Surface MakeBox(const Value& fields, int segments, Reader& reader) {
    const auto box = ReadValue<Box>(fields, reader);
    const int steps = std::max(segments, 1);
    // Without a bevel two rings are enough. With one and 2 steps, the loops below give latitudes
    // 90, 45, 0 and then 0, 45, 90, which runs from bottom to top.
    const int latitudes = box.bevel > 0 ? steps : 0;
    Surface surface;
    surface.smooth = latitudes > 1;
    std::vector<Ring> rings;
    for (int i = latitudes; i >= 0; --i) rings.push_back(box.Outline(surface, -1, 90.0f * i / steps, steps));
    for (int i = 0; i <= latitudes; ++i) rings.push_back(box.Outline(surface, 1, 90.0f * i / steps, steps));
    StitchAll(surface, rings);
    surface.Cap(rings.front(), rings.back());
    return surface;
}

Surface MakeLathe(const Value& fields, int segments, Reader& reader) {
    const auto lathe = ReadValue<Lathe>(fields, reader);
    if (!reader.Expect(lathe.profile.size() >= 2, "a profile of two points or more", fields)) return {};
    if (segments < 3) segments = kLatheSegments;
    Surface surface;
    surface.smooth = true;
    const Ring first = Circle(surface, lathe.profile[0], segments);
    Ring last = first;
    for (size_t i = 1; i < lathe.profile.size(); ++i) {
        // Split before the next band is stitched, so that the band already there keeps the old
        // points. The first step is left out, as nothing comes before it.
        if (i > 1 && lathe.IsCrease(i - 1)) last = surface.Split(last);
        const Ring ring = Circle(surface, lathe.profile[i], segments);
        surface.Stitch(last, ring, lathe.profile[i - 1].color);
        last = ring;
    }
    // An open shape is not turned either, so the order of its profile decides which side faces
    // out.
    if (lathe.open) return surface;
    surface.Cap(surface.Split(first), surface.Split(last));
    surface.FaceOutwards();
    return surface;
}

Surface MakeExtrusion(const Value& fields, int, Reader& reader) {
    const auto shape = ReadValue<Extrusion>(fields, reader);
    if (!reader.Expect(shape.outline.size() >= 3, "an outline of three points or more", fields)) return {};
    // A deeper bevel would make the layers cross.
    const float half = shape.depth / 2, bevel = std::min(shape.bevel, half);
    Surface surface;
    std::vector<Ring> rings{shape.Layer(surface, -half, bevel)};
    if (bevel > 0) rings.push_back(shape.Layer(surface, bevel - half, 0));
    // With a depth of 1 and a bevel of 0.2 the layers lie at -0.5, -0.3, 0.3 and 0.5, the outer
    // two inset. A bevel of half the depth brings the middle two together, so one is enough.
    if (bevel > 0 && bevel < half) rings.push_back(shape.Layer(surface, half - bevel, 0));
    rings.push_back(shape.Layer(surface, half, bevel));
    StitchAll(surface, rings);
    surface.Cap(surface.Split(rings.front()), surface.Split(rings.back()));
    // The outline may run either way round, and Lift swaps two axes for x and for y, so the
    // winding is not settled before this.
    surface.FaceOutwards();
    return surface;
}

Surface MakeFaces(const Value& fields, int, Reader& reader) {
    const auto shape = ReadValue<Faces>(fields, reader);
    Surface surface;
    // Points go in first and in order, so that number n in a face is index n - 1.
    for (size_t i = 0; i < shape.points.size(); ++i)
        surface.Add({shape.points[i], ColorAt(shape.pointColors, i)});
    for (size_t i = 0; i < shape.faces.size(); ++i) {
        Ring corners;
        for (const int corner : shape.faces[i]) {
            // One wrong number drops the whole surface, not just its face.
            if (!reader.Expect(corner >= 1 && corner <= std::ssize(shape.points), "a point's number", corner))
                return {};
            corners.push_back(corner - 1);
        }
        surface.AddFace(std::move(corners), ColorAt(shape.colors, i));
    }
    return surface;
}

}  // namespace engine
