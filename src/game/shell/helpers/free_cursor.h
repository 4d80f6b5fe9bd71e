#pragma once

#include "engine/core/service.h"
#include "engine/platform/screen.h"

namespace game {

/// Shows the system's cursor and unlocks it.
inline void FreeCursor() {
    auto& screen = engine::Service<engine::Screen>();
    screen.cursorVisible = true;
    screen.cursorLocked = false;
}

}  // namespace game
