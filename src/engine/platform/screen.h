#pragma once

#include "engine/core/math.h"

namespace engine {

/// What the game is shown on. A service, kept up to date by the window when there is one.
struct Screen {
    Vec2Int size{1280, 720};  // pixels
    /// The 3D view is drawn at this share of the size and stretched; the UI is always drawn in full.
    float renderScale = 1;
};

}  // namespace engine
