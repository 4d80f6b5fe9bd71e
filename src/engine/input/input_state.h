#pragma once

#include <SDL.h>

#include <array>
#include <deque>

#include "engine/input/bindings.h"
#include "engine/input/input.h"
#include "engine/input/pad_set.h"

namespace engine {

/// The service behind `Input`: turns the window's events into this frame's state.
///
/// Events are taken in order until one would hide an earlier one of the same frame (a release after its
/// press, a move after a click). That one and those behind it wait for the next frame.
class InputState : public Entity {
public:
    InputState();

    /// A mouse button as the named buttons see it.
    ButtonState UnclaimedMouse(MouseButton button) const;
    /// A key as the named buttons see it.
    ButtonState BoundKey(Scancode key) const { return typing ? ButtonState{} : keys[key.code]; }
    float KeyAxis(Scancode negative, Scancode positive) const;

    const Bindings bindings = Bindings::Load();
    std::array<ButtonState, SDL_NUM_SCANCODES> keys;
    std::array<ButtonState, 3> mouseButtons;  // by MouseButton
    std::vector<Pointer> pointers{1};
    Vec2 leadPosition;  // of the mouse or the first finger, whichever moved last
    float wheel = 0;
    std::string typed;
    bool typing = false;
    InputKind lastUsed = InputKind::Keyboard;
    PadSet pads;
    InputDevice device;
    Event<InputDevice&> feeding;

private:
    void Update();
    void BeginFrame();
    void FeedLook();

    // These say whether the event could be taken in this frame.
    bool Take(const SDL_Event& event);
    bool TakeKey(const SDL_KeyboardEvent& event);
    bool TakeMouseButton(const SDL_MouseButtonEvent& event);
    bool MoveMouse(int windowX, int windowY);
    bool TakeFinger(const SDL_TouchFingerEvent& event);
    bool TakePad(const SDL_Event& event);
    bool ReleaseEverything();

    std::deque<SDL_Event> waiting;
    bool tookAny = false;
};

}  // namespace engine
