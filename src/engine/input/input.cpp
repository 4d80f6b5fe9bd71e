/*
 * Answers the game's questions about input from the one InputState service, which changes once a
 * frame. Named buttons and axes go through the bindings first, while keys, mouse and pointers are
 * read directly. The few calls that change something set the typing mode, claim a pointer, run the
 * motors or let listeners feed the device.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/service.h"
#include "engine/input/input_state.h"

namespace engine::Input {
namespace {

InputState& State() {
    return Service<InputState>();
}

// Joins two sources of one button. Pressing a second key while the first is held counts as a new
// press.
void Merge(ButtonState& into, const ButtonState& other) {
    into.held |= other.held;
    into.pressed |= other.pressed;
    into.repeated |= other.repeated;
    // Letting go of one of two keys releases nothing.
    into.released = (into.released || other.released) && !into.held;
}

float ReadSource(AxisSource source) {
    switch (source) {
        case AxisSource::StickX: return Device().LeftStick().x;
        case AxisSource::StickY: return Device().LeftStick().y;
        // The mouse comes first among the pointers. Its movement is in pixels, so unlike a stick
        // it can go far beyond 1.
        case AxisSource::MouseX: return Pointers().front().delta.x;
        case AxisSource::MouseY: return Pointers().front().delta.y;
        case AxisSource::Wheel: return Wheel();
    }
    return 0;
}

}  // namespace

void Start() {
    // Asking for the service is enough: its constructor hooks into the frame and the window.
    State();
}

ButtonState Button(std::string_view name) {
    ButtonState state;
    const ButtonBinding* binding = State().bindings.FindButton(name);
    if (!binding) return state;
    for (const Scancode key : binding->keys) Merge(state, State().BoundKey(key));
    if (binding->mouse) Merge(state, State().UnclaimedMouse(*binding->mouse));
    return state;
}

float Axis(std::string_view name) {
    const AxisBinding* binding = State().bindings.FindAxis(name);
    if (!binding) return 0;
    const float byKeys = State().KeyAxis(binding->negative, binding->positive);
    // Both keys held cancel out to 0, which hands the axis back to its source. The scale applies
    // to keys too: at 0.5, a held positive key gives 0.5.
    return (byKeys != 0 ? byKeys : ReadSource(binding->source)) * binding->scale;
}

std::optional<Control> ControlFor(std::string_view name) {
    const ButtonBinding* binding = State().bindings.FindButton(name);
    return binding ? binding->control : std::nullopt;
}

ButtonState Key(std::string_view name) {
    const Scancode key = Scancode::Named(name);
    if (key.code == 0) throw std::invalid_argument("there is no key \"" + std::string(name) + "\"");
    return State().keys[key.code];
}

bool AnyKey() {
    // The last test is there for the first finger, which the mouse buttons do not include.
    return std::ranges::any_of(State().keys, &ButtonState::held) ||
           std::ranges::any_of(State().mouseButtons, &ButtonState::held) || Mouse(0).held;
}

const std::string& TypedText() {
    return State().typed;
}

void SetTyping(bool typing) {
    // The mode is stored even without video; only the calls to SDL are left out then, or when
    // nothing changed.
    if (std::exchange(State().typing, typing) == typing || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (typing) return SDL_StartTextInput();
    SDL_StopTextInput();
}

bool IsTyping() {
    return State().typing;
}

ButtonState Mouse(int button) {
    ButtonState state = State().mouseButtons.at(button);
    // Fingers follow the mouse in the list, so entry 1 is the one that has been down longest.
    // Merging alters only the copy.
    if (button == 0 && Pointers().size() > 1) Merge(state, Pointers()[1]);
    return state;
}

Vec2 MousePosition() {
    return State().leadPosition;
}

float Wheel() {
    return State().wheel;
}

const std::vector<Pointer>& Pointers() {
    return State().pointers;
}

void Claim(int pointerId) {
    // Claims are only added here; they end in InputState::BeginFrame.
    for (Pointer& pointer : State().pointers) pointer.claimed |= pointer.id == pointerId;
}

const InputDevice& Device() {
    return State().device;
}

Event<InputDevice&>& Feeding() {
    return State().feeding;
}

std::vector<PadInfo> Pads() {
    return State().pads.List();
}

void Vibrate(float left, float right) {
    State().pads.Vibrate(left, right);
}

InputKind LastUsed() {
    return State().lastUsed;
}

std::string PromptFor(std::string_view name) {
    const ButtonBinding* binding = State().bindings.FindButton(name);
    // From here on a pad without a control for this button falls through to the keyboard's prompt.
    if (!binding || LastUsed() == InputKind::Touch) return "";
    if (LastUsed() == InputKind::Pad && binding->control) return State().pads.Label(*binding->control);
    if (!binding->prompt.empty() || binding->keys.empty()) return binding->prompt;
    return binding->keys.front().Label();
}

}  // namespace engine::Input
