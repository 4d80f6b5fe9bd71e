/*
 * Draws a beam that grows forward until something stops it, throbs while it lasts and thins out
 * when told to end. BeamParam holds the settings and the end signal, and BeamShot reads them from
 * the same object every frame to shape the body and place the tip. BeamWave only tints the
 * renderers beneath it.
 */
#include "kits/beams/beams.h"

#include <algorithm>
#include <cmath>

#include "engine/content/describe.h"
#include "engine/core/time.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/queries.h"
#include "kits/danger_marks/danger_marks.h"

namespace engine {
namespace {

constexpr float kFadeTime = 0.2f;   // seconds
constexpr float kOverreach = 0.5f;  // metres, so that the beam's collider touches what stops it
constexpr float kThrob = 0.12f;     // a share of its thickness
constexpr float kThrobRate = 45;    // radians a second
// A floor for the thickness and also for the scale that LateUpdate divides by, so that division
// never meets zero.
constexpr float kThinnest = 0.01f;

}  // namespace

REGISTER_TYPE(BeamParam);

void BeamParam::Describe(Fields<BeamParam>& f) {
    f.Field("BeamColor", &BeamParam::BeamColor);
    f.Field("Scale", &BeamParam::Scale);
    f.Field("MaxLength", &BeamParam::MaxLength);
    f.Field("bEnd", &BeamParam::bEnd);
}

// Leaves bEnd out, so copying the settings neither ends a beam nor revives one.
void BeamParam::SetBeamParam(const BeamParam& other) {
    BeamColor = other.BeamColor;
    Scale = other.Scale;
    MaxLength = other.MaxLength;
    if (const auto mark = GetComponent<DangerMark>()) mark->color = BeamColor;
}

REGISTER_TYPE(BeamShot);

void BeamShot::Describe(Fields<BeamShot>& f) {
    f.Required("body", &BeamShot::body);
    f.Required("tip", &BeamShot::tip);
    f.Field("coloured", &BeamShot::coloured);
    f.Field("stoppedBy", &BeamShot::stoppedBy);
    f.Field("speed", &BeamShot::speed);
    f.Watch("length", [](BeamShot& self) { return self.length; });
}

void BeamShot::Start() {
    param = GetComponent<BeamParam>();
    // The colour is read only once, so SetBeamParam has to come before Start to tint the beam.
    for (const Ref<Renderer>& renderer : coloured) renderer->tint = param->BeamColor;
}

void BeamShot::LateUpdate() {
    thickness = MoveTowards(thickness, param->bEnd ? 0 : 1, Time::Delta() / kFadeTime);
    // The test for exactly 0 relies on MoveTowards stopping at its target and not passing it.
    if (param->bEnd && thickness == 0) return Destroy(Owner());

    // Growth is gradual but shortening is immediate: an obstacle that steps in cuts the beam in
    // the same frame.
    length = std::min(length + speed * Time::Delta(), Reach());
    const float scale = std::max(Owner().WorldScale().z, kThinnest);
    const float across = std::max(thickness * (1 + kThrob * std::sin(Time::Now() * kThrobRate)), kThinnest);
    // Dividing cancels the owner's scale. At length 10 and scale 2 the body gets 5.25, which comes
    // out as 10.5 metres, and the tip sits at 5, which comes out as 10.
    body->SetLocalScale({across, across, (length + kOverreach) / scale});
    tip->SetLocalPosition(kForward * (length / scale));
}

float BeamShot::Reach() const {
    const auto hit = Physics::Raycast(Owner().Position(), Owner().Forward(), param->MaxLength, stoppedBy);
    return hit ? hit->distance : param->MaxLength;
}

REGISTER_TYPE(BeamWave);

void BeamWave::SetColor(Color color) {
    for (const Ref<Renderer>& renderer : Owner().GetComponentsInChildren<Renderer>()) renderer->tint = color;
}

}  // namespace engine
