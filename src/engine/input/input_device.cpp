/*
 * Keeps the state of the virtual pad. Each frame begins by setting all controls to rest, then
 * sources feed values and the largest stays. A stick is stored as four one-way controls and put
 * together again when read.
 */
#include "engine/input/input_device.h"

#include <algorithm>

namespace engine {
namespace {

// A stick's directions follow one another in `Control`, in this order.
constexpr Vec2 kStickDirections[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

}  // namespace

bool InputDevice::AnyButtonIsPressed() const {
    // Relies on the sticks' directions coming last in the enum.
    const auto firstStick = controls.begin() + static_cast<int>(Control::LeftStickLeft);
    return std::any_of(controls.begin(), firstStick, [](const InputControl& c) { return c.IsPressed(); });
}

void InputDevice::BeginFrame() {
    for (InputControl& control : controls) control = {.value = 0, .lastValue = control.value};
}

void InputDevice::Feed(Control control, float value) {
    float& present = controls[static_cast<size_t>(control)].value;
    present = std::max(present, value);
}

Vec2 InputDevice::Stick(Control left) const {
    Vec2 sum;
    auto index = static_cast<size_t>(left);
    for (const Vec2& direction : kStickDirections) sum += direction * controls[index++].value;
    return sum;
}

void InputDevice::FeedStick(Control left, Vec2 value) {
    auto index = static_cast<int>(left);
    // The opposite direction gets a negative value, which loses to the 0 already there: (-0.5,
    // 0.2) is kept as left 0.5 and up 0.2.
    for (const Vec2& direction : kStickDirections)
        Feed(static_cast<Control>(index++), glm::dot(direction, value));
}

Vec2 ApplyDeadZone(Vec2 stick, float inner, float outer) {
    // With 0.2 and 0.9, a stick at 0.55 comes out half as long as a full one.
    return Normalized(stick) * InverseLerp(inner, outer, Length(stick));
}

}  // namespace engine
