#include "game/shell/settings/screen_manager.h"

#include "engine/content/describe.h"
#include "engine/platform/environment.h"
#include "engine/platform/screen.h"
#include "game/shell/data/data_asset_manager.h"

namespace game {
namespace {

constexpr float kNarrowestAspect = 1.6f;
constexpr float kHeightBias = 1.0f / 120;

bool IsPhone() {
    return Service<Environment>().machine.IsPhone();
}

/// The last window, unless it would cover the display, when a window of three quarters of it is opened.
Vec2Int WindowThatFits(Vec2Int last, Vec2Int display) {
    if (last.x < display.x && last.y < display.y) return last;
    return display * 3 / 4;
}

}  // namespace

REGISTER_TYPE(ScreenManager);

void ScreenManager::Start() {
    // A desktop's window keeps the shape that the player gave it.
    if (IsPhone()) Resize();
}

void ScreenManager::Resize() {
    FullScreen(Service<Screen>().fullScreen);
}

void ScreenManager::FullScreen(bool active) {
    const Screen& screen = Service<Screen>();
    // In full screen the size is the display's, so the window goes back to the size it had before.
    const Vec2Int size = active ? screen.size : WindowThatFits(screen.windowSize, screen.displaySize);
    Resize(active, size.x, size.y);
}

void ScreenManager::Resize(bool fullScreen, int width, int height) {
    Screen& screen = Service<Screen>();
    const Vec2 display = screen.displaySize;
    Vec2Int size{width, height};
    if (!fullScreen) size = glm::min(size, screen.displaySize);
    if (static_cast<float>(size.x) / size.y < kNarrowestAspect)
        size.y = static_cast<int>(size.x / kNarrowestAspect);
    size.x = RoundToInt(display.x / (display.y + kHeightBias) * size.y);
    screen.SetResolution(size, fullScreen || IsPhone());
}

void ScreenManager::ScreenInit() {
    const Vec2Int display = Service<Screen>().displaySize;
    Resize(true, display.x, display.y);
}

bool ScreenManager::Exists(int index) {
    return index >= 0 && index < std::ssize(DataAssetManager::Constant().Resolutions);
}

std::string ScreenManager::ResolutionText(int index) {
    const Vec2Int size =
        Exists(index) ? DataAssetManager::Constant().Resolutions[index] : Service<Screen>().displaySize;
    return fmt::format("{} X {}", size.x, size.y);
}

void ScreenManager::SetResolution(bool fullScreen, int index) {
    if (!Exists(index)) return ScreenInit();
    const Vec2Int size = DataAssetManager::Constant().Resolutions[index];
    Resize(fullScreen, size.x, size.y);
}

int ScreenManager::SetNextResolution(bool fullScreen, int currentIndex) {
    const int next = Exists(currentIndex + 1) ? currentIndex + 1 : 0;
    SetResolution(fullScreen, next);
    return next;
}

}  // namespace game
