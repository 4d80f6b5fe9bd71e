#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/core/layers.h"

namespace engine {

class Renderer;

/// What a beam is like. An emitter has one, and copies it to the one on each shot that it makes.
class BeamParam : public Component {
public:
    static void Describe(Fields<BeamParam>& f);

    /// Copies what the beam is like, and gives its colour to a `DangerMark` beside this.
    void SetBeamParam(const BeamParam& other);

    Color BeamColor;
    /// The emitter scales the shot by this. A shot of scale 1 is a metre thick.
    float Scale = 1;
    float MaxLength = 120;  // metres
    /// Set it on a shot, and that thins out and destroys itself.
    bool bEnd = false;
};

/// A beam along +Z, beside a `BeamParam`. It grows until something stops it.
class BeamShot : public Behaviour {
public:
    static void Describe(Fields<BeamShot>& f);

private:
    void Start() override;
    void LateUpdate() override;
    float Reach() const;

    Ref<Object> body;  // a metre long, and stretched to the beam's length with its collider
    Ref<Object> tip;
    std::vector<Ref<Renderer>> coloured;
    LayerMask stoppedBy;
    float speed = 150;  // metres a second

    Ref<BeamParam> param;
    float length = 0;     // metres
    float thickness = 0;  // a share of the whole
};

/// The shock wave at a beam's root.
class BeamWave : public Component {
public:
    void SetColor(Color color);
};

}  // namespace engine
