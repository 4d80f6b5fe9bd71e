#pragma once

#include "game/shell/singletons/scene_singleton.h"

namespace game {

/// One step through a menu for each press of an arrow key or the D-pad, or push of the left stick.
/// Holding does not repeat. No instance is needed.
class StickInputManager : public SceneSingleton<StickInputManager> {
public:
    static bool IsPressed_LeftStick_Left();
    static bool IsPressed_LeftStick_Right();
    static bool IsPressed_LeftStick_Up();
    static bool IsPressed_LeftStick_Down();

    static Ref<StickInputManager> Initiate();
};

}  // namespace game
