#pragma once

#include "kits/touch_controls/touch_overlay.h"

namespace engine {

class UIRect;

/// Works the device's left stick. Its own rectangle, which starts at the bottom left of the screen, is
/// where a finger can take hold of it.
class TouchStick : public TouchControl {
public:
    static void Describe(Fields<TouchStick>& f);

    /// Puts the ring where `offset` and `ringSize` say.
    void Configure();

    /// The ring comes to wherever the finger lands. Otherwise the finger must land near it.
    bool snapToInitialTouch = false;
    // In percent of the screen's height.
    Vec2 offset{35, 25};
    Vec2 ringSize{20, 20};

private:
    void Awake() override { Configure(); }
    bool Covers(Vec2 screenPoint) const override;
    void Respond(InputDevice& device, const Pointer* finger) override;
    /// From the ring's centre, in ring radii.
    Vec2 Deflection(Vec2 screenPoint) const;

    Ref<UIRect> ring;  // anchored to the bottom left
    Ref<UIRect> knob;  // a child of the ring
};

}  // namespace engine
