/*
 * Holds a device control down from a finger on a round button and shows the matching sprite.
 * `Work` in the base class finds the finger through `Covers` and hands it to `Respond`, which asks
 * `IsDownWith` for the new state.
 */
#include "kits/touch_controls/touch_button.h"

#include "engine/content/describe.h"
#include "engine/ui/image.h"

namespace engine {

REGISTER_TYPE(TouchButton);
REGISTER_TYPE(TouchToggle);

void TouchButton::Describe(Fields<TouchButton>& f) {
    f.Required("target", &TouchButton::target);
    f.Required("image", &TouchButton::image);
    f.Required("idleSprite", &TouchButton::idleSprite);
    f.Required("pressedSprite", &TouchButton::pressedSprite);
    f.Field("IsEnabled", &TouchButton::isEnabled);
    f.Watch("isDown", &TouchButton::isDown);
    f.Action("SetAcitive", &TouchButton::SetAcitive);
}

void TouchButton::SetAcitive(bool active) {
    isEnabled = active;
    if (!active) Release();
    ShowState();
}

void TouchButton::SetSprites(Asset<Sprite> idle, Asset<Sprite> pressed) {
    idleSprite = std::move(idle);
    pressedSprite = std::move(pressed);
    ShowState();
}

void TouchButton::Release() {
    isDown = false;
    // A finger still resting on the button must lift and come down again before it counts.
    ForgetFinger();
    ShowState();
}

bool TouchButton::Covers(Vec2 screenPoint) const {
    constexpr float kReach = 0.58f;  // of its width, since thumbs land a little wide
    // Measured from the middle as a share of the frame. On a button 100 wide, a touch 55 to the
    // side counts and one at 60 does not.
    return isEnabled && Length(FrameOf(Owner()).ToShare(screenPoint) - 0.5f) <= kReach;
}

void TouchButton::Respond(InputDevice& device, const Pointer* finger) {
    // A toggle derives its new state from the old `isDown`, so this may run only once a frame.
    isDown = IsDownWith(finger);
    device.Feed(target, isDown);
    ShowState();
}

void TouchButton::ShowState() {
    image->SetEnabled(isEnabled);
    const Asset<Sprite>& wanted = isDown ? pressedSprite : idleSprite;
    if (image->GetSprite() != wanted) image->SetSprite(wanted);
}

}  // namespace engine
