#pragma once

#include <string>

#include "engine/core/math.h"

/// Stands in for the player's hands. Everything enters the platform's event queue, where a device's input
/// would, and is seen in the next frame. Positions are pixels from the bottom left. Unknown names throw.
namespace fake {

/// For a unit test: starts a headless window, and input on it.
void StartDevices();

void Key(const std::string& name, bool down);
void Text(const std::string& text);
void MoveMouse(engine::Vec2 position);
/// 0 left, 1 right, 2 middle.
void MouseButton(engine::Vec2 position, int button, bool down);
void Wheel(float notches);
/// Puts a finger down, or moves it.
void Touch(int finger, engine::Vec2 position);
void Lift(int finger);

/// Sets a control of a virtual pad, which is plugged in if need be: "a", "leftx", "righttrigger".
void Pad(const std::string& control, float value);
void UnplugPad();
/// The speeds of the virtual pad's two motors.
engine::Vec2 Rumble();

void Focus(bool focused);
void Minimise(bool minimised);
void Resize(engine::Vec2Int size);

}  // namespace fake
