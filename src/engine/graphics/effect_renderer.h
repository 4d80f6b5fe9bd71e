#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// A renderer that makes its own quads, and may move on by itself. It casts no shadow by default.
class EffectRenderer : public Renderer {
public:
    EffectRenderer() { castShadows = false; }
    static void Describe(Fields<EffectRenderer>& f);

protected:
    /// Asks for `Advance` in every frame, after the cameras have moved, while this is enabled.
    void KeepAdvancing();
    /// Says whether to go on.
    virtual bool Advance() { return false; }

    struct RibbonPoint {
        Vec3 position;
        float width = 0;
        Color color;
    };
    /// A strip through the points that turns its face to the eye.
    void SubmitRibbon(DrawList& list, const Sighting& sighting, const std::vector<RibbonPoint>& points) const;
    Bounds BoundsOf(const std::vector<RibbonPoint>& points) const;

    const SharedMaterial& DefaultMaterial() const override;
    SpriteStyle Style() const { return {shape, glow, additive}; }

    ParticleShape shape = ParticleShape::Soft;
    float glow = 0;
    float additive = 0;

private:
    struct Advancing;

    bool advancing = false;
};

}  // namespace engine
