#include "engine/platform/window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/core/frame.h"
#include "engine/core/service.h"
#include "engine/core/world.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

void Require(bool worked, const std::string& what) {
    if (!worked) throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

Window::Window(Options given) : options(std::move(given)) {
    if (options.headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "cannot open a display");
    if (options.size) Service<Screen>().size = *options.size;
    if (!options.headless) EnsureContext();
    AddFrameHook(Phase::PumpEvents, [this] { PumpEvents(); });
    AddFrameHook(Phase::Present, [this] {
        if (!options.headless) SDL_GL_SwapWindow(window);
    });
}

Window::~Window() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

void Window::EnsureContext() {
    if (context) return;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    const Vec2Int size = Service<Screen>().size;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                              size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    Require(window, "cannot open a window");
    context = SDL_GL_CreateContext(window);
    Require(context, "cannot start OpenGL ES 3.0");
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) RequestQuit();
        events.Invoke(event);
    }
    Vec2Int& size = Service<Screen>().size;
    if (!options.headless) SDL_GL_GetDrawableSize(window, &size.x, &size.y);
}

}  // namespace engine
