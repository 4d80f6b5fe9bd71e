#pragma once

#include <deque>
#include <optional>

#include "engine/graphics/effect_renderer.h"

namespace engine {

/// A band that faces the eye, whose width (in metres) and colour change from its start to its end.
class BandRenderer : public EffectRenderer {
public:
    static void Describe(Fields<BandRenderer>& f);

    Bounds GetBounds() const override { return BoundsOf(Ribbon()); }
    void Submit(DrawList& list, const Sighting& sighting) const override {
        SubmitRibbon(list, sighting, Ribbon());
    }

    float width = 0.1f;
    Color color;
    // The same as at the start, unless they are set.
    std::optional<float> endWidth;
    std::optional<Color> endColor;

protected:
    virtual std::vector<RibbonPoint> Ribbon() const = 0;
    /// `share` runs from 0 at the start to 1 at the end.
    RibbonPoint PointAt(Vec3 position, float share) const;
};

class LineRenderer : public BandRenderer {
public:
    static void Describe(Fields<LineRenderer>& f);

    const std::vector<Vec3>& Positions() const { return positions; }
    void SetPositions(std::vector<Vec3> value);
    /// Throws when there is no such point.
    void SetPosition(size_t index, Vec3 position);

private:
    std::vector<RibbonPoint> Ribbon() const override;

    std::vector<Vec3> positions{kZero, kZero};
    bool useWorldSpace = true;
};

/// Starts at its object, and ends where that was `time` seconds ago. Disabling it wipes it.
class TrailRenderer : public BandRenderer {
public:
    static void Describe(Fields<TrailRenderer>& f);

    void Clear() { marks.clear(); }

    float time = 0.5f;

private:
    struct Mark {
        Vec3 position;
        float madeAt = 0;
    };

    void OnEnable() override;
    bool Advance() override;
    std::vector<RibbonPoint> Ribbon() const override;

    float minVertexDistance = 0.1f;
    std::deque<Mark> marks;  // the newest first
};

}  // namespace engine
