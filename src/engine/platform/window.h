#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

/// The window with its OpenGL ES 3.0 context, and the source of the platform's events. A service.
class Window {
public:
    struct Options {
        std::string title;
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

    /// Every event of the platform, at the start of the frame.
    Event<const SDL_Event&> events;

private:
    void PumpEvents();

    Options options;
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace engine
