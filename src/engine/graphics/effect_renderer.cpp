/*
 * Moves effects on once a frame and builds the ribbons that some of them draw. An effect enrols
 * itself in one shared list, which is run in the effects phase; it stays there for as long as its
 * `Advance` says so, and its `advancing` flag mirrors its place in the list.
 */
#include "engine/graphics/effect_renderer.h"

#include "engine/content/describe.h"
#include "engine/core/frame.h"
#include "engine/core/service.h"
#include "engine/graphics/draw_list.h"

namespace engine {

struct EffectRenderer::Advancing {
    Advancing() {
        AddFrameHook(Phase::Effects, [this] { Run(); });
    }

    void Run() {
        // By number, because one effect may start another.
        for (size_t i = 0; i < effects.size(); ++i) {
            EffectRenderer* effect = effects[i].Get();
            if (!effect) continue;
            bool goesOn = false;
            // An effect that is not live keeps `goesOn` false, so it leaves the list and must call
            // `KeepAdvancing` to return.
            if (effect->IsLive()) effect->Guard([&] { goesOn = effect->Advance(); });
            effect->BoundsChanged();
            // The flag is still true during `Advance`, so `KeepAdvancing` called from there adds
            // nothing: the returned value decides.
            effect->advancing = goesOn;
            // Nulling leaves the later indices alone while the loop runs; the gaps are closed
            // after it.
            if (!goesOn) effects[i] = nullptr;
        }
        std::erase(effects, nullptr);
    }

    std::vector<Ref<EffectRenderer>> effects;
};

REGISTER_TYPE(EffectRenderer);

void EffectRenderer::Describe(Fields<EffectRenderer>& f) {
    f.Field("shape", &EffectRenderer::shape);
    f.Field("glow", &EffectRenderer::glow);
    f.Field("additive", &EffectRenderer::additive);
}

void EffectRenderer::KeepAdvancing() {
    if (!std::exchange(advancing, true)) Service<Advancing>().effects.emplace_back(this);
}

const SharedMaterial& EffectRenderer::DefaultMaterial() const {
    return Service<DefaultMaterials>().sprite;
}

Bounds EffectRenderer::BoundsOf(const std::vector<RibbonPoint>& points) const {
    const Vec3 start = points.empty() ? Owner().Position() : points.front().position;
    Bounds bounds{start, start};
    for (const RibbonPoint& point : points) {
        // Half the width goes on every axis, since the ribbon may turn any way to face the eye.
        bounds = bounds.Including({point.position - point.width / 2, point.position + point.width / 2});
    }
    return bounds;
}

void EffectRenderer::SubmitRibbon(DrawList& list, const Sighting& sighting,
                                  const std::vector<RibbonPoint>& points) const {
    if (!sighting.inView) return;
    std::array<SpriteCorner, 2> previous;
    for (size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        // The direction runs between a point's neighbours, or from the point itself at an end: of
        // three points, the middle one uses the third less the first.
        const Vec3 along =
            points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const Vec3 side = Normalized(Cross(along, list.view.SightTo(point.position))) * (point.width / 2);
        const std::array<SpriteCorner, 2> edge{{{point.position - side, {0.5f, 0}, point.color * tint},
                                                {point.position + side, {0.5f, 1}, point.color * tint}}};
        // Neighbouring quads share an edge, so bends leave no gap. The new edge is given backwards
        // to keep the corners in order around the quad.
        if (i > 0)
            list.AddSprite({previous[0], previous[1], edge[1], edge[0]}, Style(), *GetSharedMaterial(),
                           sighting);
        previous = edge;
    }
}

}  // namespace engine
