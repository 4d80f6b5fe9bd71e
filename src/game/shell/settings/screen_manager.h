#pragma once

#include "game/shell/scheduling/update_from_ex.h"

namespace game {

/// The rules for the screen's resolution. Sizes are in pixels; an index is into the constants' `Resolutions`.
class ScreenManager : public UpdateFromEx {
public:
    static void Resize();
    /// The height decides, and the width follows the display's shape. A phone is always full screen.
    static void Resize(bool fullScreen, int width, int height);
    static void FullScreen(bool active);
    static void ScreenInit();

    static bool Exists(int index);
    /// Such as "1280 X 720". An index that does not exist stands for the display.
    static std::string ResolutionText(int index);
    static void SetResolution(bool fullScreen, int index);
    /// Gives the index that it applied.
    static int SetNextResolution(bool fullScreen, int currentIndex);

private:
    void Start() override;
};

}  // namespace game
