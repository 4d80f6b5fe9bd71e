/*
 * Keeps coloured lines on the scene's one board and draws each as a thin ribbon facing the eye,
 * until it has been through an advance and its time is up.
 */
#include "engine/graphics/debug_lines.h"

#include "engine/content/describe.h"
#include "engine/core/find.h"
#include "engine/core/time.h"
#include "engine/graphics/draw_list.h"

namespace engine {

REGISTER_TYPE(DebugLines);

DebugLines::DebugLines() {
    shape = ParticleShape::Square;
    glow = 1;
}

void DebugLines::Draw(Vec3 from, Vec3 to, Color color, float seconds) {
    const Ref<DebugLines> board = FindObjectOfType<DebugLines>();
    if (!board || !board->IsLive()) return;
    board->lines.push_back({from, to, color, Time::Now() + seconds});
    board->KeepAdvancing();
}

bool DebugLines::Advance() {
    // A line with `seconds` of 0 is already due at its first advance, but is not yet `shown`, so
    // it stays for that frame and goes at the next.
    std::erase_if(lines, [](const Line& line) { return line.shown && line.until <= Time::Now(); });
    for (Line& line : lines) line.shown = true;
    return !lines.empty();
}

Bounds DebugLines::GetBounds() const {
    constexpr float kEverywhere = 1e6f;
    return {Vec3(-kEverywhere), Vec3(kEverywhere)};
}

void DebugLines::Submit(DrawList& list, const Sighting& sighting) const {
    constexpr float kShareOfView = 0.006f;
    const auto end = [&](Vec3 at, Color color) {
        // The width grows with distance: 0.006 of half the view's height there, or 0.3% of the
        // whole height, near or far.
        return RibbonPoint{at, list.view.HalfHeightAt(Distance(at, list.view.position)) * kShareOfView,
                           color};
    };
    for (const Line& line : lines)
        SubmitRibbon(list, sighting, {end(line.from, line.color), end(line.to, line.color)});
}

}  // namespace engine
