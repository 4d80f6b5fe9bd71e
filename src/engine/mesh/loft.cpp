/*
 * Builds a skinned tube from a row of cross-sections. MakeLoft settles the bone weights,
 * subdivides the path with a spline, orients the sections, domes the ends if asked, and turns the
 * sections into rings of points that it stitches in order. The steps depend on one another:
 * Subdivided blends weights that must be filled in by then, Orient needs the finished path, and
 * Dome moves along the direction that Orient stored.
 */
#include "engine/content/describe.h"
#include "engine/mesh/shapes.h"

namespace engine {
namespace {

constexpr int kLoftSegments = 8;

NAMED_ENUM(LoftCaps, round, flat, none);

struct Section {
    static void Describe(Fields<Section>& f) {
        f.Required("at", &Section::at);
        f.Required("radius", &Section::radius);
        f.Field("bone", &Section::bone);
        f.Field("color", &Section::color);
        f.Field("weights", &Section::weights);
    }

    Vec3 at;
    Vec2 radius;  // sideways, and from belly to back
    std::string bone;
    std::optional<Color> color;  // of the band that starts here
    std::map<std::string, float> weights;
    // Not read from the description: Orient fills both in.
    Vec3 along, right;
};

struct Loft {
    static void Describe(Fields<Loft>& f) {
        f.Required("sections", &Loft::sections);
        f.Field("caps", &Loft::caps);
        f.Field("steps", &Loft::steps);
        f.Field("square", &Loft::square);
        f.Field("along", &Loft::along);
    }

    std::vector<Section> sections;
    LoftCaps caps = LoftCaps::round;
    int steps = 1;
    float square = 0;
    std::optional<Vec3> along;  // keeps every section at right angles to this
};

/// A section that names no bone follows the one before it. The nameless bone is the style's.
void SettleWeights(std::vector<Section>& sections) {
    std::map<std::string, float> last{{"", 1}};
    for (Section& section : sections) {
        if (!section.bone.empty()) section.weights[section.bone] = 1;
        // A named bone has become a weight above, so a section inherits if it has neither. Bones
        // A, none, B come out as A, A, B.
        if (section.weights.empty()) section.weights = last;
        last = section.weights;
    }
}

// A Catmull-Rom curve: it passes through `from` at t = 0 and `to` at t = 1, while the outer two
// bend it in between. For 0, 0, 1, 1 and t = 0.5 it gives 0.5.
template <class V>
V Spline(V before, V from, V to, V after, float t) {
    const V a = to - before, b = 2.0f * before - 5.0f * from + 4.0f * to - after;
    return from + 0.5f * t * (a + t * (b + t * (3.0f * (from - to) + after - before)));
}

// Gives (count - 1) * steps + 1 sections, so 3 sections in 4 steps become 9. The list must not be
// empty, as its last section is copied at the end.
std::vector<Section> Subdivided(const std::vector<Section>& sections, int steps) {
    std::vector<Section> result;
    for (size_t i = 0; i + 1 < sections.size(); ++i) {
        const Section &before = sections[i > 0 ? i - 1 : 0], &from = sections[i], &to = sections[i + 1];
        const Section& after = sections[std::min(i + 2, sections.size() - 1)];
        for (int step = 0; step < std::max(steps, 1); ++step) {
            Section& between = result.emplace_back(from);
            if (step == 0) continue;
            const float t = float(step) / steps;
            between.at = Spline(before.at, from.at, to.at, after.at, t);
            between.radius = Spline(before.radius, from.radius, to.radius, after.radius, t);
            // Weights blend linearly, not by the spline, so a total of 1 stays 1. Between bones A
            // and B, t = 0.25 leaves A 0.75 and gives B 0.25.
            for (auto& [bone, weight] : between.weights) weight *= 1 - t;
            for (const auto& [bone, weight] : to.weights) between.weights[bone] += weight * t;
        }
    }
    result.push_back(sections.back());
    return result;
}

/// Carries the sideways axis along the path, so that the skin does not twist.
void Orient(std::vector<Section>& sections, const std::optional<Vec3>& fixed) {
    for (size_t i = 0; i < sections.size(); ++i) {
        Section& section = sections[i];
        const Vec3 in = Normalized(section.at - sections[i > 0 ? i - 1 : 0].at);
        const Vec3 out = Normalized(sections[std::min(i + 1, sections.size() - 1)].at - section.at);
        section.along = Normalized(fixed.value_or(in + out));
        // A path that runs nearly sideways would leave almost nothing of kRight after the
        // projection.
        const Vec3 start = std::abs(section.along.x) > 0.9f ? kForward : kRight;
        const Vec3 hint = i > 0 ? sections[i - 1].right : start;
        section.right = Normalized(ProjectOnPlane(hint, section.along));
        // Keeps the first section's back from lying below its belly; later sections inherit this
        // through the hint. A path along -z has its up at -y here, and the flip makes it +y.
        if (i == 0 && Cross(section.along, section.right).y < -1e-3f) section.right *= -1;
    }
}

/// A section of the dome beyond `end`, whose tip is at 90 degrees and at -90.
Section Dome(Section end, float degrees) {
    // The smaller radius sets the height. A radius of (2, 1) at 45 degrees moves 0.71 along and
    // shrinks to (1.41, 0.71).
    end.at += end.along * std::min(end.radius.x, end.radius.y) * std::sin(degrees * kDegToRad);
    end.radius *= std::cos(degrees * kDegToRad);
    return end;
}

void RoundOff(std::vector<Section>& sections) {
    const Section first = sections.front();
    // Until the dome is added the last section starts no band, so a missing colour comes from the
    // band before.
    if (!sections.back().color) sections.back().color = sections[sections.size() - 2].color;
    const Section last = sections.back();
    if (Length(first.radius) > 0) sections.insert(sections.begin(), {Dome(first, -90), Dome(first, -45)});
    if (Length(last.radius) > 0) sections.insert(sections.end(), {Dome(last, 45), Dome(last, 90)});
}

Surface::Ring Outline(Surface& surface, const Section& section, int segments, float square) {
    Surface::Point point{section.at, {}, 0.0f};
    for (const auto& [bone, weight] : section.weights) point.pulls.push_back({bone, weight});
    // A tip is one point repeated, so that its ring is as long as its neighbours.
    if (Length(section.radius) < 1e-5f) return Surface::Ring(segments, surface.Add(point));

    const Vec3 up = Cross(section.along, section.right);
    Surface::Ring ring;
    for (int i = 0; i < segments; ++i) {
        const float angle = 2 * kPi * (i + 0.5f) / segments;
        const Vec2 round(std::sin(angle), std::cos(angle));
        // With `square` at 0 this divides by 1 and leaves an ellipse; at 1 it pushes the points
        // out to the rectangle around it. Four segments then land on the corners, as the half step
        // puts them at 45 degrees.
        const Vec2 reach = round / Lerp(1, std::max(std::abs(round.x), std::abs(round.y)), square);
        point.position =
            section.at + section.right * reach.x * section.radius.x + up * reach.y * section.radius.y;
        point.height = round.y;
        ring.push_back(surface.Add(point));
    }
    return ring;
}

}  // namespace

Surface MakeLoft(const Value& fields, int segments, Reader& reader) {
    auto loft = ReadValue<Loft>(fields, reader);
    if (!reader.Expect(loft.sections.size() >= 2, "two sections or more", fields)) return {};
    SettleWeights(loft.sections);
    std::vector<Section> sections = Subdivided(loft.sections, loft.steps);
    Orient(sections, loft.along);
    if (loft.caps == LoftCaps::round) RoundOff(sections);

    Surface surface;
    surface.smooth = true;
    std::vector<Surface::Ring> rings;
    rings.reserve(sections.size());
    for (const Section& section : sections)
        rings.push_back(Outline(surface, section, segments < 3 ? kLoftSegments : segments, loft.square));
    for (size_t i = 1; i < rings.size(); ++i) surface.Stitch(rings[i - 1], rings[i], sections[i - 1].color);
    if (loft.caps == LoftCaps::flat) surface.Cap(surface.Split(rings.front()), surface.Split(rings.back()));
    // A fixed `along` need not follow the path, so rings stitched in path order can come out
    // facing inwards.
    if (loft.along && loft.caps != LoftCaps::none) surface.FaceOutwards();
    return surface;
}

}  // namespace engine
