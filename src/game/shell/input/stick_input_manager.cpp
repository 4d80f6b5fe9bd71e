/*
 * Reports single menu steps: the four queries differ only in the key name and stick direction they
 * hand to Stepped, which joins the key's press with the stick crossing a threshold.
 */
#include "game/shell/input/stick_input_manager.h"

#include "engine/content/describe.h"
#include "game/shell/input/input_utility.h"

namespace game {
namespace {

// With 0.3 last frame and 0.6 now the stick steps; 0.6 then 0.7 does not, since lastValue is
// already above.
constexpr float kStepThreshold = 0.5f;

bool Stepped(std::string_view arrowKey, Control stickDirection) {
    return InputUtility::GetKeyDown(arrowKey) ||
           OneAxisInputControlExt::IsDown(InputUtility::ActiveDevice()[stickDirection], kStepThreshold);
}

}  // namespace

REGISTER_TYPE(StickInputManager);

bool StickInputManager::IsPressed_LeftStick_Left() {
    return Stepped("Left", Control::LeftStickLeft);
}

bool StickInputManager::IsPressed_LeftStick_Right() {
    return Stepped("Right", Control::LeftStickRight);
}

bool StickInputManager::IsPressed_LeftStick_Up() {
    return Stepped("Up", Control::LeftStickUp);
}

bool StickInputManager::IsPressed_LeftStick_Down() {
    return Stepped("Down", Control::LeftStickDown);
}

Ref<StickInputManager> StickInputManager::Initiate() {
    return Instantiate(Object::Create("StickInputManager")).AddComponent<StickInputManager>();
}

}  // namespace game
