/*
 * Writes the active input device's state to the log. UpdateMe walks the label table for buttons
 * that were just pressed, then hands each stick to LogStick, which adds six lines per stick
 * whether or not it moved.
 */
#include "engine/content/describe.h"
#include "game/shell/input/input_utility.h"
#include "game/shell/scheduling/update_from_ex.h"

namespace game {
namespace {

// The log shows the label and not the control's name, so Action2 appears as A and Action1 as B.
constexpr std::pair<Control, const char*> kLabels[] = {
    {Control::DPadLeft, "十字ボタンの左"},
    {Control::DPadRight, "十字ボタンの右"},
    {Control::DPadUp, "十字ボタンの上"},
    {Control::DPadDown, "十字ボタンの下"},
    {Control::Action2, "A"},
    {Control::Action1, "B"},
    {Control::Action4, "X"},
    {Control::Action3, "Y"},
    {Control::LeftBumper, "L"},
    {Control::RightBumper, "R"},
    {Control::LeftTrigger, "ZL"},
    {Control::RightTrigger, "ZR"},
    {Control::LeftStickButton, "L スティック"},
    {Control::RightStickButton, "R スティック"},
    {Control::Minus, "-"},
    {Control::Plus, "+"},
    {Control::Capture, "キャプチャー"},
    {Control::Home, "HOME "},
};

// A stick at (-0.5, 0.25) logs -0.5 and 0.25, then 0.5, 0, 0.25 and 0: each direction gets its own
// share, never below zero.
void LogStick(Vec2 stick) {
    for (const float value : {stick.x, stick.y}) Log("{}", value);
    // Left, right, up and down.
    for (const float part : {-stick.x, stick.x, stick.y, -stick.y}) Log("{}", std::max(0.0f, part));
}

}  // namespace

/// For trying out a pad: logs each press, and both sticks in every frame.
class ControllerTestLogger : public UpdateFromEx {
    void UpdateMe() override {
        const InputDevice& device = InputUtility::ActiveDevice();
        for (const auto& [control, label] : kLabels) {
            if (device[control].WasPressed()) Log("{}", label);
        }
        LogStick(device.LeftStick());
        LogStick(device.RightStick());
    }
};

REGISTER_TYPE(ControllerTestLogger);

}  // namespace game
