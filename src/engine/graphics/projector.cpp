#include "engine/graphics/projector.h"

#include "engine/content/describe.h"
#include "engine/core/service.h"
#include "engine/graphics/draw_list.h"

namespace engine {

REGISTER_TYPE(Projector);

void Projector::Describe(Fields<Projector>& f) {
    f.Field("size", &Projector::size);
    f.Field("farClip", &Projector::farClip);
    f.Field("color", &Projector::color);
    f.Field("ignoreLayers", &Projector::ignoreLayers);
}

void Projector::OnEnable() {
    EffectRenderer::OnEnable();
    hit.reset();
    KeepAdvancing();
}

bool Projector::Advance() {
    hit = Service<SurfaceProbe>().cast({Owner().Position(), Owner().Forward()}, farClip, ~ignoreLayers);
    return true;
}

Bounds Projector::GetBounds() const {
    const Vec3 center = hit ? hit->point : Owner().Position();
    return {center - size / 2, center + size / 2};
}

void Projector::Submit(DrawList& list, const Sighting& sighting) const {
    // Above road markings, which have no colliders.
    constexpr float kLift = 0.04f;
    if (!hit || !sighting.inView) return;
    const Vec3 across = Perpendicular(hit->normal) * (size / 2);
    const float strength = 1 - Distance(hit->point, Owner().Position()) / farClip;
    list.AddSprite(SpriteQuad(hit->point + hit->normal * kLift, across, Cross(hit->normal, across),
                              color.WithAlpha(color.a * strength) * tint),
                   Style(), *GetSharedMaterial(), sighting);
}

}  // namespace engine
