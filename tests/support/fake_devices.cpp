/*
 * Feeds made-up input to the engine through SDL, as if devices had sent it. Keys, text, mouse,
 * touch and window changes become events that Push queues, while the pad is a virtual SDL joystick
 * whose controls are set directly and then applied by an update. Hands, an engine service, holds
 * the open pad, its latest rumble and the fingers that are down. Positions come in pixels from the
 * bottom left and are turned to SDL's top-left origin on the way out.
 */
#include "support/fake_devices.h"

#include <SDL.h>

#include <map>
#include <stdexcept>

#include "engine/core/service.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"

namespace fake {
namespace {

using namespace engine;

/// A service, so that it ends with the run, before the window does.
struct Hands {
    ~Hands() { Unplug(); }

    void Plug() {
        SDL_VirtualJoystickDesc design{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
                                       .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                       .naxes = SDL_CONTROLLER_AXIS_MAX,
                                       .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
                                       .name = "Virtual pad",
                                       .userdata = this};
        // SDL passes back `userdata`, so this object must stay at its address while the pad is
        // plugged in. Motor speeds of 0 to 65535 become 0 to 1, and returning 0 reports success.
        design.Rumble = [](void* self, Uint16 left, Uint16 right) {
            static_cast<Hands*>(self)->rumble = Vec2(left, right) / float{SDL_MAX_UINT16};
            return 0;
        };
        // A failed attach gives a negative index, which the open refuses, so the one test below
        // covers both.
        pad = SDL_GameControllerOpen(SDL_JoystickAttachVirtualEx(&design));
        if (!pad) throw std::runtime_error(std::string("no virtual pad: ") + SDL_GetError());
        SDL_JoystickUpdate();
    }

    void Unplug() {
        if (!pad) return;
        // Read before the pad is closed, because device indices shift as devices come and go and
        // the instance id does not.
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        // Clearing the pointer makes a second Unplug do nothing and lets Pad plug in a new one.
        SDL_GameControllerClose(std::exchange(pad, nullptr));
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
        }
    }

    SDL_GameController* pad = nullptr;
    Vec2 rumble;
    // The last position of each finger that is down; a missing entry is what makes a touch a new
    // press.
    std::map<int, Vec2> fingers;
};

void Push(SDL_Event event) {
    // Only a negative result is an error; 0 means that an event filter dropped the event.
    if (SDL_PushEvent(&event) < 0) throw std::runtime_error(SDL_GetError());
}

Vec2Int InWindow(Vec2 position) {
    // In a window 720 high, y 0 becomes row 719 and y 719 becomes row 0.
    return {RoundToInt(position.x), Service<Screen>().size.y - 1 - RoundToInt(position.y)};
}

void PushFinger(Uint32 type, int finger, Vec2 position) {
    // Touch events carry shares of the window and not pixels: (320, 180) in 1280 by 720 is sent as
    // (0.25, 0.75).
    const Vec2 share = position / Vec2(Service<Screen>().size);
    Push({.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = share.x, .y = 1 - share.y}});
}

void PushWindowEvent(Uint8 what, Vec2Int data = {}) {
    Push({.window = {.type = SDL_WINDOWEVENT, .event = what, .data1 = data.x, .data2 = data.y}});
}

}  // namespace

void StartDevices() {
    StartService<Window>(Window::Options{.headless = true});
    Input::Start();
}

void Key(const std::string& name, bool down) {
    // Names are SDL's own, such as "Space". Only the scancode is filled in below, so the keycode
    // of the event stays 0.
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    if (code == SDL_SCANCODE_UNKNOWN) throw std::runtime_error("there is no key \"" + name + "\"");
    Push({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP, .state = down, .keysym = {.scancode = code}}});
}

void Text(const std::string& text) {
    // One event holds 31 bytes and a terminator, so longer text goes out in pieces, cut between
    // whole UTF-8 characters.
    for (size_t sent = 0; sent < text.size();) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        const size_t taken = SDL_utf8strlcpy(event.text.text, text.c_str() + sent, sizeof event.text.text);
        // Moves on by at least one byte, so a copy that takes nothing cannot loop for ever.
        sent += std::max(taken, size_t{1});
        Push(event);
    }
}

void MoveMouse(Vec2 position) {
    const Vec2Int at = InWindow(position);
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = at.x, .y = at.y}});
}

void MouseButton(Vec2 position, int button, bool down) {
    // SDL numbers the middle button before the right one, hence the table; `at` throws for a
    // button outside 0 to 2.
    constexpr std::array<Uint8, 3> kButtons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    const Vec2Int at = InWindow(position);
    Push({.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                     .button = kButtons.at(button),
                     .state = down,
                     .x = at.x,
                     .y = at.y}});
}

void Wheel(float notches) {
    // The whole count is rounded, so for 0.25 notches it is 0 and only preciseY carries the
    // movement.
    Push({.wheel = {.type = SDL_MOUSEWHEEL, .y = RoundToInt(notches), .preciseY = notches}});
}

void Touch(int finger, Vec2 position) {
    // True only when the finger was not yet down. The position is kept because Lift is given none.
    const bool isNew = Service<Hands>().fingers.insert_or_assign(finger, position).second;
    PushFinger(isNew ? SDL_FINGERDOWN : SDL_FINGERMOTION, finger, position);
}

void Lift(int finger) {
    // Taking the entry out makes the next touch a new press; a finger that is not down sends
    // nothing.
    if (const auto lifted = Service<Hands>().fingers.extract(finger))
        PushFinger(SDL_FINGERUP, finger, lifted.mapped());
}

void Pad(const std::string& control, float value) {
    Hands& hands = Service<Hands>();
    if (!hands.pad) hands.Plug();
    SDL_Joystick* joystick = SDL_GameControllerGetJoystick(hands.pad);
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(control.c_str());
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(control.c_str());
    if (button != SDL_CONTROLLER_BUTTON_INVALID) {
        // Exactly 0.5 still counts as released.
        SDL_JoystickSetVirtualButton(joystick, button, value > 0.5f);
    } else if (axis != SDL_CONTROLLER_AXIS_INVALID) {
        // A trigger rests at the low end of its axis.
        const float along = axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT ? value * 2 - 1 : value;
        // A trigger at 0, 0.5 and 1 arrives here as -1, 0 and 1. The clamp keeps the product
        // within a Sint16.
        SDL_JoystickSetVirtualAxis(joystick, axis,
                                   static_cast<Sint16>(Clamp(along, -1, 1) * SDL_JOYSTICK_AXIS_MAX));
    } else {
        throw std::runtime_error("a pad has no control \"" + control + "\"");
    }
    // The setters above only store the new state, and SDL applies it in this update.
    SDL_JoystickUpdate();
}

void UnplugPad() {
    Service<Hands>().Unplug();
}

Vec2 Rumble() {
    return Service<Hands>().rumble;
}

void Focus(bool focused) {
    PushWindowEvent(focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

void Minimise(bool minimised) {
    PushWindowEvent(minimised ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED);
}

void Resize(Vec2Int size) {
    // Only the event is sent; nothing here resizes the window itself.
    PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, size);
}

}  // namespace fake
