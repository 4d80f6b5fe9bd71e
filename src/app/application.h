#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/platform/machine.h"
#include "game/publisher/analytics/sdks.h"

namespace app {

/// Everything that a run takes from outside. The same options and input give the same run.
struct LaunchOptions {
    std::string scene;  // empty for a normal start
    std::string dataFolder;
    /// Searched before the game's own content.
    std::vector<std::string> extraContent;
    std::optional<engine::Vec2Int> size;
    uint64_t seed = 0;
    /// Uses no display, sound device or real pads.
    bool headless = false;
    engine::Machine machine{};
    game::PublisherSdks sdks{};
};

const char* Version();

/// One run of the game, from launch to quit. Nothing of it is left when it is gone.
class Application {
public:
    /// Throws with a message for the player when the run cannot start.
    explicit Application(const LaunchOptions& options);

    void Frame(float realSeconds, bool draw) { world.Frame(realSeconds, draw); }
    void Draw() { world.Draw(); }
    /// Plays on the machine's clock until the player quits.
    void Run();

    /// Loads all the content without playing it, and gives the number of errors.
    static size_t CheckContent(const LaunchOptions& options);

private:
    engine::World world;
};

}  // namespace app
