/*
 * Builds the ribbons that lines and trails are drawn as. Each kind lists its points from start to
 * end with a share for each, from which the base class blends width and colour. A line keeps a
 * list of positions, while a trail leaves marks as its object moves and drops them by age.
 */
#include "engine/graphics/line_renderer.h"

#include "engine/content/describe.h"
#include "engine/core/time.h"

namespace engine {

REGISTER_TYPE(BandRenderer);
REGISTER_TYPE(LineRenderer);
REGISTER_TYPE(TrailRenderer);

void BandRenderer::Describe(Fields<BandRenderer>& f) {
    f.Field("width", &BandRenderer::width);
    f.Field("color", &BandRenderer::color);
    f.Field("endWidth", &BandRenderer::endWidth);
    f.Field("endColor", &BandRenderer::endColor);
}

EffectRenderer::RibbonPoint BandRenderer::PointAt(Vec3 position, float share) const {
    return {position, Lerp(width, endWidth.value_or(width), share),
            Lerp(color, endColor.value_or(color), share)};
}

void LineRenderer::Describe(Fields<LineRenderer>& f) {
    f.Property("positions", &LineRenderer::Positions, &LineRenderer::SetPositions);
    f.Field("useWorldSpace", &LineRenderer::useWorldSpace);
}

void LineRenderer::SetPositions(std::vector<Vec3> value) {
    positions = std::move(value);
    BoundsChanged();
}

void LineRenderer::SetPosition(size_t index, Vec3 position) {
    positions.at(index) = position;
    BoundsChanged();
}

std::vector<EffectRenderer::RibbonPoint> LineRenderer::Ribbon() const {
    std::vector<RibbonPoint> points;
    for (const Vec3& position : positions) {
        // `points` grows by one a turn, so its size is the number of the current position: three
        // positions get 0, 0.5 and 1, however far apart they lie.
        const float share =
            InverseLerp(0, static_cast<float>(positions.size() - 1), static_cast<float>(points.size()));
        points.push_back(PointAt(useWorldSpace ? position : Owner().TransformPoint(position), share));
    }
    return points;
}

void TrailRenderer::Describe(Fields<TrailRenderer>& f) {
    f.Field("time", &TrailRenderer::time);
    f.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
    f.Action("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::OnEnable() {
    BandRenderer::OnEnable();
    // Marks from before it was disabled would otherwise join the old place to the new one.
    Clear();
    KeepAdvancing();
}

// The newest mark is in front, so dropping old ones from the back can stop at the first that is
// young enough.
bool TrailRenderer::Advance() {
    while (!marks.empty() && Time::Now() - marks.back().madeAt > time) marks.pop_back();
    const Vec3 here = Owner().Position();
    if (marks.empty() || Distance(marks.front().position, here) > minVertexDistance) {
        marks.push_front({here, Time::Now()});
    }
    return true;
}

std::vector<EffectRenderer::RibbonPoint> TrailRenderer::Ribbon() const {
    // Starting at the object itself closes the gap to the newest mark, which may lie up to
    // `minVertexDistance` behind.
    std::vector<RibbonPoint> points{PointAt(Owner().Position(), 0)};
    for (const Mark& mark : marks) {
        if (mark.position == points.back().position) continue;
        // Age sets the share: with a `time` of 0.5, a mark 0.25 seconds old is halfway to the
        // end's width and colour.
        points.push_back(PointAt(mark.position, InverseLerp(0, time, Time::Now() - mark.madeAt)));
    }
    return points;
}

}  // namespace engine
