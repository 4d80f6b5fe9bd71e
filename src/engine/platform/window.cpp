/*
 * Runs the game's SDL window: opens it with its OpenGL ES context, pumps the platform's events
 * once a frame and swaps the buffers at the end. `Screen` is the state shared with the game, and
 * it flows both ways. `FollowScreen` sends the game's changes to the window by comparing `Screen`
 * with `applied`, the copy from the frame before, and `Measure` writes back what the window really
 * became. A headless run takes neither path: it uses the offscreen driver, makes a context only
 * when `EnsureContext` is called, and swaps nothing.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/frame.h"
#include "engine/core/service.h"
#include "engine/core/world.h"
#include "engine/platform/key_value_store.h"

namespace engine {
namespace {

constexpr Vec2Int kSmallestWindow{64, 64};
constexpr const char* kFullScreenKey = "WindowFullScreen";
constexpr const char* kWidthKey = "WindowWidth";
constexpr const char* kHeightKey = "WindowHeight";

// Call it straight after the SDL call it judges, since SDL keeps only the latest error text.
void Require(bool worked, const std::string& what) {
    if (!worked) throw std::runtime_error(what + ": " + SDL_GetError());
}

bool IsPlatform(std::string_view name) {
    return name == SDL_GetPlatform();
}

void StartVideo(bool headless) {
    if (headless) {
        // The override priority wins even over a driver named in the environment, which the plain
        // hints below give way to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (IsPlatform("Linux")) {
        // Left to choose, the library would settle for a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    }
    // The click that brings the window back is meant for the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "cannot open a display");
}

// The fallback of 1 is what makes a first run full screen. Stored sizes are raised to the smallest
// window, so 0 by 500 comes back as 64 by 500.
void RecallMode(Screen& screen) {
    const KeyValueStore& store = Service<KeyValueStore>();
    const Vec2Int size(store.GetInt(kWidthKey, screen.windowSize.x),
                       store.GetInt(kHeightKey, screen.windowSize.y));
    screen.SetResolution(glm::max(size, kSmallestWindow), store.GetInt(kFullScreenKey, 1) != 0);
}

void RememberMode(const Screen& screen) {
    KeyValueStore& store = Service<KeyValueStore>();
    store.SetInt(kFullScreenKey, screen.fullScreen);
    store.SetInt(kWidthKey, screen.windowSize.x);
    store.SetInt(kHeightKey, screen.windowSize.y);
}

// The desktop kind of full screen keeps the display's own resolution instead of switching its
// mode. Zero is also what SDL takes to go back to a window.
Uint32 ModeFlag(const Screen& screen) {
    return screen.fullScreen ? Uint32{SDL_WINDOW_FULLSCREEN_DESKTOP} : 0;
}

}  // namespace

Window::Window(Options given) : options(std::move(given)) {
    Screen& screen = Service<Screen>();
    screen.isHandheld = IsPlatform("Android") || IsPlatform("iOS");
    if (options.size) screen.SetResolution(*options.size, false);
    if (!options.size && !options.headless) RecallMode(screen);
    screen.size = screen.windowSize;
    // Must come before `EnsureContext`, which reads the swap setting from `applied` and lets
    // `Measure` write to it.
    applied = screen;
    try {
        StartVideo(options.headless);
        if (!options.headless) EnsureContext();
    } catch (...) {
        // A constructor that throws never reaches the destructor, so whatever was opened so far is
        // closed here. The frame hooks hold `this` and are therefore added only once nothing above
        // can fail.
        Close();
        throw;
    }
    AddFrameHook(Phase::PumpEvents, [this] { PumpEvents(); });
    if (!options.headless) AddFrameHook(Phase::Present, [this] { SDL_GL_SwapWindow(window); });
}

Window::~Window() {
    // A size asked for on the command line is for that run alone.
    if (!options.size && !options.headless) RememberMode(Service<Screen>());
    Close();
}

// Copes with a start that stopped halfway, as either pointer may still be null. The context goes
// before its window, and both before SDL itself.
void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::EnsureContext() {
    if (context) return;
    // SDL reads these attributes when it creates the window, so they have to be set before `Open`.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    Open();
    context = SDL_GL_CreateContext(window);
    Require(context, "cannot start OpenGL ES 3.0");
    // `Screen` keeps the size asked for in a headless run, because nothing is measured.
    if (options.headless) return;
    SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(applied.verticalSync);
    Measure();
}

void Window::Open() {
    const Screen& screen = Service<Screen>();
    Vec2Int size = screen.size;
    // Without a window manager nobody else would make it fill the display.
    if (SDL_DisplayMode mode; screen.fullScreen && SDL_GetDesktopDisplayMode(0, &mode) == 0)
        size = {mode.w, mode.h};
    const Uint32 shown =
        options.headless ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | ModeFlag(screen);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                              size.y, SDL_WINDOW_OPENGL | shown);
    Require(window, "cannot open a window with OpenGL ES 3.0");
}

// With no window yet, storing the size is enough, as `Open` will read it. Otherwise the context
// moves to a new window before the old one is destroyed, so textures and other OpenGL objects
// survive the change.
void Window::ResizeHeadless(Vec2Int size) {
    Service<Screen>().size = glm::max(size, kSmallestWindow);
    if (!window) return;
    // An offscreen surface keeps the size it was made with.
    SDL_Window* old = window;
    Open();
    SDL_GL_MakeCurrent(window, context);
    SDL_DestroyWindow(old);
}

void Window::PumpEvents() {
    // Runs before the events, so that the game's wishes are sent before a size event makes
    // `Measure` overwrite them.
    if (!options.headless) FollowScreen();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: RequestQuit(); break;
            case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); break;
            case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); break;
            case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
        }
        // Listeners come after the window's own handling and so find `Screen` and the pause state
        // already up to date.
        events.Invoke(event);
    }
}

void Window::OnWindowEvent(const SDL_WindowEvent& event) {
    // The stand-in window of a headless run has nothing to say.
    if (options.headless && event.windowID != 0) return;
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return NotifyApplicationFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return NotifyApplicationFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return SetPaused(false);
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return options.headless ? ResizeHeadless({event.data1, event.data2}) : Measure();
    }
}

void Window::SetPaused(bool value) {
    // Several events can report the same state, such as minimising and going to the background;
    // only a real change is passed on.
    if (std::exchange(paused, value) == value) return;
    NotifyApplicationPause(paused);
    // A desktop takes the focus before it minimises, and whoever saves on leaving expects it after.
    if (paused) NotifyApplicationFocus(false);
}

void Window::FollowScreen() {
    const Screen wanted = Service<Screen>();
    const Screen before = std::exchange(applied, wanted);
    const bool modeChanged = wanted.fullScreen != before.fullScreen;
    if (modeChanged) SDL_SetWindowFullscreen(window, ModeFlag(wanted));
    // Leaving full screen applies the window size even when it is unchanged, since the window has
    // been filling the display until now.
    if (!wanted.fullScreen && (modeChanged || wanted.windowSize != before.windowSize)) {
        // SDL counts in points while `Screen` holds pixels: at 2 pixels per point, a wanted 1280
        // by 720 becomes 640 by 360.
        const Vec2Int points = Vec2(glm::min(wanted.windowSize, wanted.displaySize)) / wanted.pixelsPerPoint;
        SDL_SetWindowSize(window, points.x, points.y);
        const int centred =
            static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window)));
        SDL_SetWindowPosition(window, centred, centred);
    }
    if (modeChanged) RememberMode(wanted);
    if (wanted.verticalSync != before.verticalSync) SDL_GL_SetSwapInterval(wanted.verticalSync);
    if (wanted.cursorVisible != before.cursorVisible) SDL_ShowCursor(wanted.cursorVisible);
    if (wanted.cursorLocked != before.cursorLocked)
        SDL_SetWindowMouseGrab(window, wanted.cursorLocked ? SDL_TRUE : SDL_FALSE);
}

// Compares the size in points with the drawable size in pixels: 1280 points across 2560 pixels
// give 2 pixels per point. Both widths are kept at 1 or more, so the ratio is never zero or
// infinite.
void Window::Measure() {
    Screen& screen = Service<Screen>();
    Vec2Int points;
    SDL_GetWindowSize(window, &points.x, &points.y);
    SDL_GL_GetDrawableSize(window, &screen.size.x, &screen.size.y);
    screen.size = glm::max(screen.size, 1);
    screen.pixelsPerPoint = static_cast<float>(screen.size.x) / static_cast<float>(std::max(points.x, 1));
    // Both copies change together. Otherwise `FollowScreen` would take a resize by the user for a
    // wish of the game, and would resize and centre the window again.
    if (!screen.fullScreen) screen.windowSize = applied.windowSize = screen.size;

    const int display = SDL_GetWindowDisplayIndex(window);
    if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(display, &mode) == 0)
        screen.displaySize = Vec2(mode.w, mode.h) * screen.pixelsPerPoint;
    if (float dpi = 0; SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0) screen.dpi = dpi;
}

}  // namespace engine
