#pragma once

#include <optional>

#include "engine/core/layers.h"
#include "engine/graphics/effect_renderer.h"

namespace engine {

/// Throws a soft blob along its object's +Z onto the first solid thing, to show where a jump will land.
class Projector : public EffectRenderer {
public:
    static void Describe(Fields<Projector>& f);

    Bounds GetBounds() const override;
    void Submit(DrawList& list, const Sighting& sighting) const override;

    LayerMask ignoreLayers;

private:
    void OnEnable() override;
    bool Advance() override;

    float size = 1.6f;   // metres across
    float farClip = 40;  // it has faded away by here
    Color color{0.08f, 0.08f, 0.16f, 0.4f};
    std::optional<Ray> ground;  // where it falls, and the normal there
};

}  // namespace engine
