#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/codec.h"
#include "engine/input/input_device.h"

namespace engine {

/// A key's position. In content it is the position's name.
struct Scancode {
    int code = 0;  // 0 is no key

    static Scancode Named(std::string_view name);
    /// What is printed on it in the player's layout.
    std::string Label() const;
};

template <>
struct Codec<Scancode> {
    static void Read(Scancode& out, const Value& value, Reader& reader);
    static Value Write(Scancode key) { return key.Label(); }
};

NAMED_ENUM(MouseButton, Left, Right, Middle);
NAMED_ENUM(AxisSource, StickX, StickY, MouseX, MouseY, Wheel);

struct ButtonBinding {
    static void Describe(Fields<ButtonBinding>& f);

    std::vector<Scancode> keys;
    std::optional<MouseButton> mouse;
    std::optional<Control> control;
    std::string prompt;  // shown in place of the first key
};

struct AxisBinding {
    static void Describe(Fields<AxisBinding>& f);

    AxisSource source = AxisSource::StickX;
    float scale = 1;
    // These take over from the source while one of them is held.
    Scancode negative, positive;
};

/// What feeds the right stick beside a pad.
struct LookBinding {
    static void Describe(Fields<LookBinding>& f);

    Scancode left, right, up, down;
    float keyStrength = 1;
    MouseButton mouse = MouseButton::Right;
    // Dragging by the height of the screen turns as far as this many seconds of full stick.
    float mouseDrag = 1;
    float fingerDrag = 1;
};

/// The file "tables/input".
struct Bindings {
    static void Describe(Fields<Bindings>& f);
    static Bindings Load();

    const ButtonBinding* FindButton(std::string_view name) const;
    const AxisBinding* FindAxis(std::string_view name) const;

    std::map<std::string, ButtonBinding> buttons;
    std::map<std::string, AxisBinding> axes;
    LookBinding look;
};

}  // namespace engine
