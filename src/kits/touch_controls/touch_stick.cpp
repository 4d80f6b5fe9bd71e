/*
 * Turns a finger's distance from the centre of a ring into the device's left stick and moves a
 * knob to match. While no finger is held, the ring is put back in its place.
 */
#include "kits/touch_controls/touch_stick.h"

#include "engine/content/describe.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// In ring radii.
constexpr float kInnerDeadZone = 0.1f;
constexpr float kFullDeflection = 0.9f;
constexpr float kReach = 2.2f;

}  // namespace

REGISTER_TYPE(TouchStick);

void TouchStick::Describe(Fields<TouchStick>& f) {
    f.Required("ring", &TouchStick::ring);
    f.Required("knob", &TouchStick::knob);
    f.Field("snapToInitialTouch", &TouchStick::snapToInitialTouch);
    f.Field("offset", &TouchStick::offset);
    f.Field("ringSize", &TouchStick::ringSize);
}

void TouchStick::Configure() {
    // One hundredth of the canvas height: at 1080, an offset of 35 becomes 378 and a size of 20
    // becomes 216.
    const float percent = GetComponentInParent<Canvas>()->Frame().bounds.Size().y / 100;
    ring->SetAnchoredPosition(offset * percent);
    ring->size = ringSize * percent;
    knob->SetAnchoredPosition({});
}

Vec2 TouchStick::Deflection(Vec2 screenPoint) const {
    return FrameOf(ring->Owner()).ToShare(screenPoint) * 2.0f - 1.0f;
}

bool TouchStick::Covers(Vec2 screenPoint) const {
    if (!FrameOf(Owner()).ScreenBounds().Contains(screenPoint)) return false;
    return snapToInitialTouch || Length(Deflection(screenPoint)) <= kReach;
}

void TouchStick::Respond(InputDevice& device, const Pointer* finger) {
    if (!finger) return Configure();
    // Must come before `Deflection`, which measures from the ring's new place, so the stick starts
    // out centred.
    if (finger->pressed && snapToInitialTouch) ring->SetScreenPosition(finger->position);
    const Vec2 deflection = Deflection(finger->position);
    // Keeps the knob within the ring: (3, 4) has length 5 and becomes (0.6, 0.8), while (0.3, 0.4)
    // is left alone.
    knob->SetAnchoredPosition(deflection / std::max(Length(deflection), 1.0f) * ring->size / 2.0f);
    device.FeedLeftStick(ApplyDeadZone(deflection, kInnerDeadZone, kFullDeflection));
}

}  // namespace engine
