/*
 * Shares out fingers among the on-screen controls whenever the input system asks for its feed. The
 * overlay visits its controls in order, and each finds and claims its finger before it responds,
 * so the next one cannot take the same new touch.
 */
#include "kits/touch_controls/touch_overlay.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/ui/canvas.h"

namespace engine {

void TouchControl::Work(InputDevice& device, bool inReach) {
    const Pointer* finger = inReach ? FindFinger() : nullptr;
    fingerId = finger ? std::optional(finger->id) : std::nullopt;
    if (finger) Input::Claim(finger->id);
    // Called without a finger too, so that the control can let go.
    Respond(device, finger);
}

const Pointer* TouchControl::FindFinger() const {
    for (const Pointer& pointer : Input::Pointers()) {
        if (pointer.IsMouse() || !pointer.held) continue;
        // A held finger is followed by its id alone. A new one must come down on the control, so
        // one that slides onto it is not taken.
        if (fingerId ? pointer.id == fingerId
                     : pointer.pressed && !pointer.claimed && Covers(pointer.position))
            return &pointer;
    }
    return nullptr;
}

REGISTER_TYPE(TouchOverlay);

void TouchOverlay::Describe(Fields<TouchOverlay>& f) {
    f.Required("canvas", &TouchOverlay::canvas);
    f.Watch("shown", &TouchOverlay::IsShown);
}

void TouchOverlay::Awake() {
    controls = Owner().GetComponentsInChildren<TouchControl>(Search::IncludeInactive);
    // Where controls overlap, the front one must have first claim.
    std::ranges::reverse(controls);
    touched = Input::LastUsed() == InputKind::Touch;
    canvas->SetEnabled(IsShown());
    Input::Feeding().Add(*this, [this](InputDevice& device) { Work(device); });
}

void TouchOverlay::SetHidden(bool value) {
    hidden = value;
    canvas->SetEnabled(IsShown());
}

void TouchOverlay::Work(InputDevice& device) {
    touched = touched || Input::LastUsed() == InputKind::Touch;
    canvas->SetEnabled(IsShown());
    for (const Ref<TouchControl>& control : controls) {
        // Controls also work while hidden, to drop their fingers and keep feeding a toggle that is
        // on.
        if (control && control->IsLive()) control->Work(device, IsShown());
    }
}

}  // namespace engine
