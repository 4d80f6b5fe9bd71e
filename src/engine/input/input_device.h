#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/core/named_enum.h"

namespace engine {

/// The face buttons go by position: 1 bottom, 2 right, 3 left, 4 top. `Command` is either menu button.
NAMED_ENUM(Control, Action1, Action2, Action3, Action4, LeftBumper, RightBumper, LeftTrigger, RightTrigger,
           LeftStickButton, RightStickButton, DPadLeft, DPadRight, DPadUp, DPadDown, Command, Minus, Plus,
           Capture, Home, LeftStickLeft, LeftStickRight, LeftStickUp, LeftStickDown, RightStickLeft,
           RightStickRight, RightStickUp, RightStickDown);

inline constexpr size_t kControlCount = static_cast<size_t>(Control::RightStickDown) + 1;

/// A button, a trigger or one direction of a stick: 0 at rest and 1 at the end of its travel.
struct InputControl {
    static constexpr float kPressedAt = 0.3f;

    float value = 0;
    float lastValue = 0;  // in the previous frame

    bool IsPressed() const { return value >= kPressedAt; }
    bool WasPressed() const { return IsPressed() && lastValue < kPressedAt; }
    bool WasReleased() const { return !IsPressed() && lastValue >= kPressedAt; }
};

/// The one pad that the game sees: the real pad that was used last, the touch controls, and the keys
/// and drags that look around. With none of those it is a placeholder at rest.
class InputDevice {
public:
    const InputControl& operator[](Control control) const { return controls[static_cast<size_t>(control)]; }
    /// +Y is up.
    Vec2 LeftStick() const { return Stick(Control::LeftStickLeft); }
    /// A drag reads as its speed, which may be more than 1, so the turn is in proportion to its length.
    Vec2 RightStick() const { return Stick(Control::RightStickLeft); }
    /// Sticks are not buttons.
    bool AnyButtonIsPressed() const;

    // Every source feeds it afresh each frame, and the strongest wins.
    void BeginFrame();
    void Feed(Control control, float value);
    void FeedLeftStick(Vec2 value) { FeedStick(Control::LeftStickLeft, value); }
    void FeedRightStick(Vec2 value) { FeedStick(Control::RightStickLeft, value); }

private:
    Vec2 Stick(Control left) const;
    void FeedStick(Control left, Vec2 value);

    std::array<InputControl, kControlCount> controls;
};

/// Zero within `inner` of the centre, rising to full length at `outer`, in the same direction.
Vec2 ApplyDeadZone(Vec2 stick, float inner, float outer);

}  // namespace engine
