#pragma once

#include "engine/graphics/effect_renderer.h"

namespace engine {

/// A developer's aid. Lines show only while a scene has an enabled `DebugLines {}`.
class DebugLines : public EffectRenderer {
public:
    DebugLines();
    /// Shows for `seconds` of game time, and for one frame at the least.
    static void Draw(Vec3 from, Vec3 to, Color color = {}, float seconds = 0);

    Bounds GetBounds() const override;
    void Submit(DrawList& list, const Sighting& sighting) const override;

private:
    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
        float until = 0;
        bool shown = false;
    };

    bool Advance() override;

    std::vector<Line> lines;
};

}  // namespace engine
