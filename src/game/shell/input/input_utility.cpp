/*
 * Answers the shell's input questions by merging the active device with named buttons, keys and
 * the mouse. Button names are mapped to device controls by `InputControlByName`, and
 * `ControlOrRest` supplies a default control for names without one. Keys asked for directly go
 * through `GameKey`, which reports nothing while text is being typed.
 */
#include "game/shell/input/input_utility.h"

namespace game::InputUtility {
namespace {

// Compared with a squared length, so the stick counts as resting below a length of 0.00001.
constexpr float kRestingSqrLength = 1e-10f;

constexpr std::pair<std::string_view, Control> kArrows[] = {{"Left", Control::DPadLeft},
                                                            {"Right", Control::DPadRight},
                                                            {"Up", Control::DPadUp},
                                                            {"Down", Control::DPadDown}};

/// Keys that go into a text field neither walk nor cancel.
ButtonState GameKey(std::string_view name) {
    return Input::IsTyping() ? ButtonState{} : Input::Key(name);
}

InputControl ControlOrRest(std::string_view buttonName) {
    const InputControl* control = InputControlByName(buttonName);
    return control ? *control : InputControl{};
}

}  // namespace

const InputDevice& ActiveDevice() {
    return Input::Device();
}

Vec2 LeftStick() {
    const Vec2 stick = ActiveDevice().LeftStick();
    if (glm::dot(stick, stick) >= kRestingSqrLength) return stick;
    // Keys count only while the stick rests. Opposite keys cancel to 0, and D with W gives about
    // (1, 1), which is not normalised.
    return stick + Vec2(GameKey("D").held - GameKey("A").held, GameKey("W").held - GameKey("S").held);
}

Vec2 RightStick() {
    const Vec2 stick = ActiveDevice().RightStick();
    // The vertical axis is turned over, so a device reading of (0.5, 1) comes out as (0.5, -1).
    return {stick.x, -stick.y};
}

bool GetButtonDown(std::string_view buttonName) {
    return Input::Button(buttonName).pressed || ControlOrRest(buttonName).WasPressed();
}

bool GetButton(std::string_view buttonName) {
    return Input::Button(buttonName).held || ControlOrRest(buttonName).IsPressed();
}

bool GetButtonUp(std::string_view buttonName) {
    return Input::Button(buttonName).released || ControlOrRest(buttonName).WasReleased();
}

const InputControl* InputControlByName(std::string_view buttonName) {
    const auto control = Input::ControlFor(buttonName);
    // Null means the name maps to no control. The pointer leads into the active device, so ask
    // again rather than keep it.
    return control ? &ActiveDevice()[*control] : nullptr;
}

bool GetButtonDown_OK(bool isPointerIn) {
    // The pointer flag limits only the mouse; "Jump" counts wherever the pointer is.
    return GetButtonDown("Jump") || (isPointerIn && Input::Mouse(0).pressed);
}

bool GetButton_OK(bool isPointerIn) {
    return GetButton("Jump") || (isPointerIn && Input::Mouse(0).held);
}

bool GetButtonDown_Cancel() {
    return ControlOrRest("Jump2").WasPressed() || GameKey("Backspace").pressed;
}

bool GetKeyDown(std::string_view key) {
    if (GameKey(key).pressed) return true;
    for (const auto& [arrow, dPad] : kArrows) {
        // An arrow name also accepts the matching D-pad direction, and this test is not silenced
        // by typing as `GameKey` is.
        if (key == arrow) return ActiveDevice()[dPad].WasPressed();
    }
    Log("false !!");
    return false;
}

}  // namespace game::InputUtility
