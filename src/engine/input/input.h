#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/input_device.h"

namespace engine {

/// Nothing changes twice in a frame, so even the shortest tap is held for one and released in the next.
struct ButtonState {
    bool held = false;
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
    bool repeated = false;  // went down, or the system repeated the key
};

inline constexpr int kMousePointer = -1;

/// The mouse with its left button, or a finger from its first frame to the one in which it lifts.
struct Pointer : ButtonState {
    int id = kMousePointer;
    Vec2 position;  // pixels from the bottom left
    Vec2 delta;     // since the previous frame
    bool claimed = false;

    bool IsMouse() const { return id == kMousePointer; }
};

NAMED_ENUM(InputKind, Keyboard, Pad, Touch);
NAMED_ENUM(PadStyle, Unknown, Xbox, PlayStation, Switch);

struct PadInfo {
    std::string name;
    PadStyle style = PadStyle::Unknown;
};

/// What the player is doing this frame. With no window, everything is at rest.
namespace Input {

/// Starts listening to the window, which must be there already.
void Start();

// The names are those of "tables/input". An unknown one is at rest.
/// The keys and the mouse button of that name. Fingers, and a claimed mouse, press none.
ButtonState Button(std::string_view name);
float Axis(std::string_view name);
/// The control of the device that goes with a named button.
std::optional<Control> ControlFor(std::string_view name);

/// By the name of its position: "W", "Space", "Right Shift", "Down". Throws for an unknown name.
ButtonState Key(std::string_view name);
/// Any key or mouse button is held.
bool AnyKey();
/// What was typed this frame, in UTF-8.
const std::string& TypedText();
/// While a text field has the keys, they work no named button or axis.
void SetTyping(bool typing);
bool IsTyping();

/// 0 left, 1 right, 2 middle, claimed or not. The first finger counts as the left button.
ButtonState Mouse(int button);
/// Follows the first finger too.
Vec2 MousePosition();
/// Notches turned this frame, positive away from the player.
float Wheel();
/// The mouse, then the fingers in the order they came.
const std::vector<Pointer>& Pointers();
/// Until its press ends, this pointer works no named button and does not look around.
void Claim(int pointerId);

const InputDevice& Device();
/// Raised each frame before the UI sees the pointers, for on-screen controls to feed the device.
Event<InputDevice&>& Feeding();
std::vector<PadInfo> Pads();
/// Runs the motors of the pad in use, from 0 to 1, until the next call.
void Vibrate(float left, float right);

InputKind LastUsed();
/// The key or button that works a named button on what was used last. Empty on a touch screen.
std::string PromptFor(std::string_view name);

}  // namespace Input
}  // namespace engine
