#pragma once

#include "engine/core/math.h"

namespace engine {

/// What the game is shown on. A service, which works with or without a window.
struct Screen {
    /// Full screen always fills the display; `wanted` is then only kept for the next window.
    void SetResolution(Vec2Int wanted, bool wantsFullScreen) {
        windowSize = wanted;
        fullScreen = wantsFullScreen;
    }

    // The window keeps these up to date.
    Vec2Int size{1280, 720};  // pixels
    Vec2Int displaySize{1920, 1080};
    float dpi = 96;
    float pixelsPerPoint = 1;  // above 1 on a dense screen whose system counts in larger units
    bool isHandheld = false;   // a phone or a tablet

    // The game sets these, and the window follows from the next frame.
    bool fullScreen = false;
    Vec2Int windowSize{1280, 720};  // pixels, for when it is not full screen
    int targetFrameRate = 60;
    bool verticalSync = true;
    bool cursorVisible = true;
    bool cursorLocked = false;
    /// The 3D view is drawn at this share of the size and stretched; the UI is always drawn in full.
    float renderScale = 1;
    /// 0 is the finest; each level above it casts shadows over a shorter reach, down to a quarter at 3.
    int qualityLevel = 0;
};

}  // namespace engine
