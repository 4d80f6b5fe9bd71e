#pragma once

#include <cstdint>

namespace engine {

/// One run of the engine. Only one exists at a time; its end destroys every object, then every service.
class World {
public:
    explicit World(uint64_t seed);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Runs one frame that lasted `realSeconds`.
    void Frame(float realSeconds, bool draw);
    /// Draws the present state without moving it on.
    void Draw();
};

// What the platform tells the behaviours about the application.
void NotifyApplicationPause(bool paused);
void NotifyApplicationFocus(bool focused);

/// Asks the main loop to end after this frame.
void RequestQuit();
bool IsQuitRequested();

}  // namespace engine
