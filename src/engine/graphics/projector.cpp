/*
 * Casts a ray ahead of its object at each advance, remembers the surface that it hits, and draws a
 * sprite lying flat on it. `ground` links the steps: `Advance` sets or clears it, and the bounds
 * and the drawing read it, so without a hit nothing is drawn.
 */
#include "engine/graphics/projector.h"

#include "engine/content/describe.h"
#include "engine/graphics/draw_list.h"
#include "engine/physics/queries.h"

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
    ground.reset();
    KeepAdvancing();
}

bool Projector::Advance() {
    const auto hit = Physics::Raycast(Owner().Position(), Owner().Forward(), farClip,
                                      Physics::kCastLayers & ~ignoreLayers);
    ground.reset();
    if (hit) ground = Ray{hit->point, hit->normal};
    return true;
}

Bounds Projector::GetBounds() const {
    const Vec3 center = ground ? ground->origin : Owner().Position();
    return {center - size / 2, center + size / 2};
}

void Projector::Submit(DrawList& list, const Sighting& sighting) const {
    // Above road markings, which have no colliders.
    constexpr float kLift = 0.04f;
    if (!ground || !sighting.inView) return;
    const Vec3 across = Perpendicular(ground->direction) * (size / 2);
    // Fades evenly with distance: 10 metres away with a `farClip` of 40, the strength is 0.75, and
    // an alpha of 0.4 becomes 0.3 before the tint.
    const float strength = 1 - Distance(ground->origin, Owner().Position()) / farClip;
    list.AddSprite(SpriteQuad(ground->At(kLift), across, Cross(ground->direction, across),
                              color.WithAlpha(color.a * strength) * tint),
                   Style(), *GetSharedMaterial(), sighting);
}

}  // namespace engine
