/*
 * Turns the window's events into the state of keys, mouse, fingers and pad for one frame. Events
 * queue up as they arrive, and Update takes them in order once a frame, after clearing what lasted
 * only for the previous one. An event that would change a button twice, or blur where a change
 * happened, is refused and waits at the head of the queue with all that follow. Once the events
 * are in, the pads, the listeners and the look controls feed the device.
 */
#include "engine/input/input_state.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

bool HasChanged(const ButtonState& button) {
    return button.pressed || button.released;
}

/// False when that would be its second change in this frame.
bool Change(ButtonState& button, bool down) {
    // A tap within one frame comes in as down, then up: the down is taken, the up refused. Next
    // frame, once settled, the up is taken and reads as released.
    if (button.held == down) return true;
    if (HasChanged(button)) return false;
    button = {.held = down, .pressed = down, .released = !down, .repeated = down};
    return true;
}

void Settle(ButtonState& button) {
    // Fields that are not named fall back to false, so only `held` outlives the frame.
    button = {.held = button.held};
}

void MovePointer(Pointer& pointer, Vec2 position) {
    pointer.delta += position - pointer.position;
    pointer.position = position;
}

std::optional<MouseButton> MouseButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

}  // namespace

InputState::InputState() {
    AddFrameHook(Phase::Input, [this] { Update(); });
    Window* window = FindService<Window>();
    if (!window) return;
    window->events.Add(*this, [this](const SDL_Event& event) { waiting.push_back(event); });
    // Otherwise SDL would also report a finger as a mouse and the mouse as a finger, and each
    // press would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // An input method would swallow the keys that walk.
    SDL_StopTextInput();
    pads.Open(window->IsHeadless());
    if (Service<Screen>().isHandheld) lastUsed = InputKind::Touch;
}

ButtonState InputState::UnclaimedMouse(MouseButton button) const {
    // The claim lies on the mouse as a whole, so it silences the right and middle buttons too.
    return pointers.front().claimed ? ButtonState{} : mouseButtons[static_cast<size_t>(button)];
}

float InputState::KeyAxis(Scancode negative, Scancode positive) const {
    // 1, -1, or 0 when neither or both are held.
    return static_cast<float>(BoundKey(positive).held - BoundKey(negative).held);
}

void InputState::Update() {
    BeginFrame();
    // A refused event stays in front, so the order is kept across frames.
    for (; !waiting.empty() && Take(waiting.front()); waiting.pop_front()) tookAny = true;
    // Copies only the button part of the pointer; its position, movement and claim stay as they
    // are.
    static_cast<ButtonState&>(pointers.front()) = mouseButtons.front();

    pads.Feed(device);
    feeding.Invoke(device);
    FeedLook();
}

void InputState::BeginFrame() {
    std::ranges::for_each(keys, Settle);
    std::ranges::for_each(mouseButtons, Settle);
    // A lifted finger has been seen as released for one frame by now. The mouse stays, as others
    // count on it being first.
    std::erase_if(pointers, [](const Pointer& pointer) { return !pointer.IsMouse() && !pointer.held; });
    for (Pointer& pointer : pointers) {
        Settle(pointer);
        pointer.delta = {};
        // The frame of the release is still claimed, so letting go does not work a named button
        // either.
        pointer.claimed = pointer.claimed && pointer.held;
    }
    wheel = 0;
    typed.clear();
    tookAny = false;
    pads.BeginFrame();
    device.BeginFrame();
}

void InputState::FeedLook() {
    const LookBinding& look = bindings.look;
    device.FeedRightStick(Vec2(KeyAxis(look.left, look.right), KeyAxis(look.down, look.up)) *
                          look.keyStrength);

    const ButtonState button = UnclaimedMouse(look.mouse);
    // Movement in the frame of the press came before it, as later movement is held back, so it is
    // no part of the drag. Movement in the frame of the release is.
    const bool mouseDrags = (button.held && !button.pressed) || button.released;
    Vec2 drag;
    for (const Pointer& pointer : pointers) {
        if (pointer.IsMouse() ? mouseDrags : !pointer.claimed)
            drag += pointer.delta * (pointer.IsMouse() ? look.mouseDrag : look.fingerDrag);
    }
    // Whoever turns by the stick multiplies by this same time.
    const float seconds = std::min(Time::RealDelta(), Clock::kLongestFrame);
    // Dividing by the time makes a speed: 100 pixels of 1000 in 0.02 s read as 5, and 5 times 0.02
    // s turns as far as 0.1 s of full stick.
    if (seconds > 0) device.FeedRightStick(drag / (static_cast<float>(Service<Screen>().size.y) * seconds));
}

bool InputState::Take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TakeKey(event.key);
        case SDL_TEXTINPUT: typed += event.text.text; return true;
        case SDL_MOUSEMOTION: return MoveMouse(event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return TakeMouseButton(event.button);
        case SDL_MOUSEWHEEL: wheel += event.wheel.preciseY; return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TakeFinger(event.tfinger);
        // Other window events count as taken, so that they do not block the queue.
        case SDL_WINDOWEVENT: return event.window.event != SDL_WINDOWEVENT_FOCUS_LOST || ReleaseEverything();
        default: return TakePad(event);
    }
}

bool InputState::TakeKey(const SDL_KeyboardEvent& event) {
    if (event.keysym.scancode == SDL_SCANCODE_UNKNOWN) return true;
    ButtonState& key = keys.at(event.keysym.scancode);
    if (event.repeat) {
        // Repeats can still come for a key that was let go when the window lost focus; they must
        // not revive it.
        key.repeated = key.held;
        return true;
    }
    if (event.type == SDL_KEYDOWN) lastUsed = InputKind::Keyboard;
    return Change(key, event.type == SDL_KEYDOWN);
}

bool InputState::TakeMouseButton(const SDL_MouseButtonEvent& event) {
    const auto button = MouseButtonOf(event.button);
    if (!button) return true;
    lastUsed = InputKind::Keyboard;
    // The move comes first, so the button changes where it was clicked. If the move is refused,
    // the whole event waits.
    return MoveMouse(event.x, event.y) &&
           Change(mouseButtons[static_cast<size_t>(*button)], event.type == SDL_MOUSEBUTTONDOWN);
}

bool InputState::MoveMouse(int windowX, int windowY) {
    const Screen& screen = Service<Screen>();
    const Vec2 fromTop = Vec2(windowX, windowY) * screen.pixelsPerPoint;
    // SDL counts from the top: in a window 600 pixels high, row 0 becomes 599.
    const Vec2 position(fromTop.x, static_cast<float>(screen.size.y - 1) - fromTop.y);
    Pointer& mouse = pointers.front();
    // Once a button has changed, the mouse stays put for the rest of the frame, so that whoever
    // sees the click also sees its place.
    if (position != mouse.position && std::ranges::any_of(mouseButtons, HasChanged)) return false;
    MovePointer(mouse, position);
    leadPosition = position;
    return true;
}

bool InputState::TakeFinger(const SDL_TouchFingerEvent& event) {
    // Dropping the sign bit keeps a finger from ever having the mouse's id, -1.
    const int id = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
    const Vec2 position = Vec2(event.x, 1 - event.y) * Vec2(Service<Screen>().size);
    auto finger = std::ranges::find(pointers, id, &Pointer::id);
    if (finger == pointers.end()) {
        if (event.type != SDL_FINGERDOWN) return true;
        // It starts out not held, so that the change at the end counts as its press, and in place,
        // so that its first movement is zero.
        finger = pointers.insert(pointers.end(), Pointer{{}, id, position});
    }
    // Covers movement as well: a finger stays where it came down or lifted until the next frame.
    if (HasChanged(*finger)) return false;
    lastUsed = InputKind::Touch;
    MovePointer(*finger, position);
    if (finger == pointers.begin() + 1) leadPosition = position;
    return Change(*finger, event.type != SDL_FINGERUP);
}

bool InputState::TakePad(const SDL_Event& event) {
    const PadSet::Outcome outcome = pads.Take(event);
    if (outcome == PadSet::Outcome::Used) lastUsed = InputKind::Pad;
    return outcome != PadSet::Outcome::NextFrame;
}

bool InputState::ReleaseEverything() {
    // A button that already changed in this frame would refuse to be released and stay held.
    // Waiting puts this event first in a new frame, where none has changed yet.
    if (tookAny) return false;
    for (ButtonState& key : keys) Change(key, false);
    for (ButtonState& button : mouseButtons) Change(button, false);
    for (Pointer& pointer : pointers) Change(pointer, false);
    return true;
}

}  // namespace engine
