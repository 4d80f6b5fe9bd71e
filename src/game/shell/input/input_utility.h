#pragma once

#include <string_view>

#include "engine/input/input.h"
#include "game/game.h"

/// The game's named actions ("Jump", "Attack", ...), whether they come from keys, a pad or the touch
/// controls.
namespace game::InputUtility {

const InputDevice& ActiveDevice();
/// The device's stick or, while that rests, W A S D. Two keys give a length of more than 1.
Vec2 LeftStick();
/// Pushing up gives a negative y.
Vec2 RightStick();

bool GetButtonDown(std::string_view buttonName);
bool GetButton(std::string_view buttonName);
bool GetButtonUp(std::string_view buttonName);
/// Null when the device has no control for that name.
const InputControl* InputControlByName(std::string_view buttonName);

/// Confirm: "Jump", or a click or touch when the pointer is over what is being confirmed.
bool GetButtonDown_OK(bool isPointerIn);
bool GetButton_OK(bool isPointerIn);
bool GetButtonDown_Cancel();

/// For the arrow keys "Left", "Right", "Up" and "Down", which the D-pad answers too. Any other key
/// logs a line whenever it is not down: ask `Input::Key` about those.
bool GetKeyDown(std::string_view key);

}  // namespace game::InputUtility

namespace game::OneAxisInputControlExt {

/// The control reached `value` in this frame, from below.
inline bool IsDown(const InputControl& self, float value) {
    return self.value >= value && self.lastValue <= value;
}

}  // namespace game::OneAxisInputControlExt
