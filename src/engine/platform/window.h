#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/platform/screen.h"

struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace engine {

/// The window with its OpenGL ES 3.0 context, and the source of the platform's events. A service.
/// The game reads and steers it through `Screen`.
class Window {
public:
    struct Options {
        std::string title;
        /// Without one it opens as it was last left, and full screen the first time.
        std::optional<Vec2Int> size;
        /// No display is needed, and no context is made until something is drawn.
        bool headless = false;
    };

    /// Throws with one clear line when there is no display or no OpenGL.
    explicit Window(Options options);
    ~Window();
    Window(const Window&) = delete;

    /// Call before any use of OpenGL.
    void EnsureContext();
    bool IsHeadless() const { return options.headless; }
    /// Minimised, or sent to the background.
    bool IsPaused() const { return paused; }

    /// Every event of the platform, at the start of the frame.
    Event<const SDL_Event&> events;

private:
    void Open();
    void Close();
    void ResizeHeadless(Vec2Int size);
    void PumpEvents();
    void OnWindowEvent(const SDL_WindowEvent& event);
    void SetPaused(bool value);
    void FollowScreen();
    void Measure();

    Options options;
    SDL_Window* window = nullptr;
    void* context = nullptr;
    Screen applied;
    bool paused = false;
};

}  // namespace engine
