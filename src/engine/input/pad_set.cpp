/*
 * Turns SDL controller events into stored values for each open pad and hands those of one pad, the
 * active one, to an `InputDevice`. `Open` comes first; then, frame by frame, `BeginFrame` clears
 * the change marks, `Take` applies events and `Feed` passes the result on. Buttons and axes share
 * one array, with the axes behind the buttons, so a single index names either. `Set` picks the
 * active pad, and its users look it up by id because it may be unplugged.
 */
#include "engine/input/pad_set.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float kInnerDeadZone = 0.2f;
constexpr float kOuterDeadZone = 0.95f;
constexpr size_t kFirstAxis = SDL_CONTROLLER_BUTTON_MAX;

struct ControlRow {
    Control control;
    size_t index;  // into a pad's values
    const char *xbox, *playStation, *nintendo;
};

// Rows may share a control or an index: `Feed` goes through both `Command` rows, while `Label`
// stops at the first and gives "Start" for an Xbox pad. Face buttons go by place, so `Action1`
// reads "A" on one pad and "B" on another.
constexpr ControlRow kControls[] = {
    {Control::Action1, SDL_CONTROLLER_BUTTON_A, "A", "×", "B"},
    {Control::Action2, SDL_CONTROLLER_BUTTON_B, "B", "○", "A"},
    {Control::Action3, SDL_CONTROLLER_BUTTON_X, "X", "□", "Y"},
    {Control::Action4, SDL_CONTROLLER_BUTTON_Y, "Y", "△", "X"},
    {Control::LeftBumper, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "LB", "L1", "L"},
    {Control::RightBumper, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "RB", "R1", "R"},
    {Control::LeftTrigger, kFirstAxis + SDL_CONTROLLER_AXIS_TRIGGERLEFT, "LT", "L2", "ZL"},
    {Control::RightTrigger, kFirstAxis + SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "RT", "R2", "ZR"},
    {Control::LeftStickButton, SDL_CONTROLLER_BUTTON_LEFTSTICK, "LS", "L3", "LS"},
    {Control::RightStickButton, SDL_CONTROLLER_BUTTON_RIGHTSTICK, "RS", "R3", "RS"},
    {Control::DPadLeft, SDL_CONTROLLER_BUTTON_DPAD_LEFT, "←", "←", "←"},
    {Control::DPadRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "→", "→", "→"},
    {Control::DPadUp, SDL_CONTROLLER_BUTTON_DPAD_UP, "↑", "↑", "↑"},
    {Control::DPadDown, SDL_CONTROLLER_BUTTON_DPAD_DOWN, "↓", "↓", "↓"},
    {Control::Command, SDL_CONTROLLER_BUTTON_START, "Start", "Options", "+"},
    {Control::Command, SDL_CONTROLLER_BUTTON_BACK, "Back", "Share", "-"},
    {Control::Plus, SDL_CONTROLLER_BUTTON_START, "Start", "Options", "+"},
    {Control::Minus, SDL_CONTROLLER_BUTTON_BACK, "Back", "Share", "-"},
    {Control::Capture, SDL_CONTROLLER_BUTTON_MISC1, "Share", "Mute", "Capture"},
    {Control::Home, SDL_CONTROLLER_BUTTON_GUIDE, "Home", "Home", "Home"},
};

PadStyle StyleOf(SDL_GameController* handle) {
    switch (SDL_GameControllerGetType(handle)) {
        case SDL_CONTROLLER_TYPE_XBOX360:
        case SDL_CONTROLLER_TYPE_XBOXONE: return PadStyle::Xbox;
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5: return PadStyle::PlayStation;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO: return PadStyle::Switch;
        default: return PadStyle::Unknown;
    }
}

bool IsPushed(float value) {
    return std::abs(value) >= InputControl::kPressedAt;
}

// Clamping comes first because converting a float beyond the range of `Uint16` is undefined. A
// share of 0.5 gives 32767.
Uint16 MotorSpeed(float share) {
    return static_cast<Uint16>(Clamp01(share) * SDL_MAX_UINT16);
}

}  // namespace

float PadSet::Pad::Axis(SDL_GameControllerAxis axis) const {
    return values[kFirstAxis + axis];
}

void PadSet::Open(bool headless) {
    virtualOnly = headless;
    // At "0" SDL reports the face buttons by position and not by printed letter, which the labels
    // in `kControls` count on.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (headless) {
        SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) LogWarning("no pads: {}", SDL_GetError());
}

void PadSet::BeginFrame() {
    for (Pad& pad : pads) pad.changed = 0;
}

PadSet::Outcome PadSet::Take(const SDL_Event& event) {
    switch (event.type) {
        // `which` is a device index here but an instance id in the other events, so `Add` has to
        // translate it.
        case SDL_CONTROLLERDEVICEADDED: Add(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Erasing closes the controller through its handle. `active` may keep the lost id;
            // `Find` then gives null until `Set` stores a value for another pad.
            std::erase_if(pads, [&](const Pad& pad) { return pad.id == event.cdevice.which; });
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (event.cbutton.button >= kFirstAxis) break;
            return Set(event.cbutton.which, event.cbutton.button, event.cbutton.state == SDL_PRESSED);
        case SDL_CONTROLLERAXISMOTION:
            return Set(event.caxis.which, kFirstAxis + event.caxis.axis,
                       event.caxis.value / float{SDL_JOYSTICK_AXIS_MAX});
    }
    return Outcome::Quiet;
}

void PadSet::Add(int deviceIndex) {
    if (virtualOnly && !SDL_JoystickIsVirtual(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (Find(id)) return;
    if (auto* handle = SDL_GameControllerOpen(deviceIndex))
        pads.push_back({{handle, SDL_GameControllerClose}, id});
}

PadSet::Outcome PadSet::Set(SDL_JoystickID id, size_t index, float value) {
    const auto pad = std::ranges::find(pads, id, &Pad::id);
    if (pad == pads.end() || index >= pad->values.size()) return Outcome::Quiet;
    // A stick that hovers at the threshold must not hold up the events behind it.
    const bool isStick = index >= kFirstAxis && index < kFirstAxis + SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    // For a tap within one frame, the press sets the bit; the release finds it set and leaves
    // before anything is stored, so the same event can be offered again once `BeginFrame` has
    // cleared the bit. `changed` has 32 bits, so `values` must not grow past 32 entries.
    if (!isStick && IsPushed(value) != IsPushed(pad->values[index])) {
        if (pad->changed & (1u << index)) return Outcome::NextFrame;
        pad->changed |= 1u << index;
    }
    pad->values[index] = value;
    if (!Find(active)) active = id;
    if (!IsPushed(value)) return Outcome::Quiet;
    // `Vibrate` reaches only the active pad, so the old one must be stopped before `active`
    // changes.
    if (active != id) Vibrate(0, 0);
    active = id;
    return Outcome::Used;
}

const PadSet::Pad* PadSet::Find(SDL_JoystickID id) const {
    const auto pad = std::ranges::find(pads, id, &Pad::id);
    return pad == pads.end() ? nullptr : &*pad;
}

void PadSet::Feed(InputDevice& device) const {
    const Pad* pad = Find(active);
    if (!pad) return;
    for (const ControlRow& row : kControls) device.Feed(row.control, pad->values[row.index]);
    const auto stick = [pad](SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
        // SDL's y axis grows downwards, so the sign is turned to make up positive. Triggers skip
        // the dead zone and go in raw through the table.
        return ApplyDeadZone({pad->Axis(x), -pad->Axis(y)}, kInnerDeadZone, kOuterDeadZone);
    };
    device.FeedLeftStick(stick(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY));
    device.FeedRightStick(stick(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY));
}

void PadSet::Vibrate(float left, float right) {
    // SDL wants a duration: a rumble ends after about 65 seconds unless a later call replaces it
    // first.
    constexpr Uint32 kLongestRumbleMs = 0xFFFF;
    if (const Pad* pad = Find(active))
        SDL_GameControllerRumble(pad->handle.get(), MotorSpeed(left), MotorSpeed(right), kLongestRumbleMs);
}

std::vector<PadInfo> PadSet::List() const {
    std::vector<PadInfo> list;
    for (const Pad& pad : pads) {
        const char* name = SDL_GameControllerName(pad.handle.get());
        list.push_back({name ? name : "", StyleOf(pad.handle.get())});
    }
    return list;
}

std::string PadSet::Label(Control control) const {
    const auto row = std::ranges::find(kControls, control, &ControlRow::control);
    if (row == std::end(kControls)) return "";
    const Pad* pad = Find(active);
    const PadStyle style = pad ? StyleOf(pad->handle.get()) : PadStyle::Unknown;
    if (style == PadStyle::PlayStation) return row->playStation;
    // An unknown style, or no active pad at all, falls back to the Xbox names.
    return style == PadStyle::Switch ? row->nintendo : row->xbox;
}

}  // namespace engine
