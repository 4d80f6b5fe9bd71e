#pragma once

#include <algorithm>

#include "app/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/graphics.h"
#include "support/fake_devices.h"
#include "support/temporary_folder.h"

namespace bench {

/// How a run's frames are seen: drawn in a real window, or only counted, with no display at all.
enum class Shown { Counted, InWindow };

/// The size of the window in which frames are drawn.
inline constexpr engine::Vec2Int kWindowSize{1280, 720};

/// The real game in a city, from its first frame, with a data folder of its own and only errors in its log.
/// In a window it throws, as the game does, when no display can be had.
class CityRun {
public:
    explicit CityRun(const std::string& scene = "City", Shown shown = Shown::Counted)
        : shown(shown),
          game({.scene = scene,
                .dataFolder = data.Path(),
                .size = shown == Shown::InWindow ? std::optional(kWindowSize) : std::nullopt,
                .headless = shown == Shown::Counted}) {
        game.Frame(0, false);
    }

    /// Steering all the while, so as to see every way.
    void RunInCircles() const {
        fake::Key("W", true);
        fake::Key("J", true);
    }

    /// One physics step, and all the work of drawing: short of OpenGL when counted, or drawn and presented.
    void Frame() {
        if (shown == Shown::InWindow) return game.Frame(engine::Time::FixedStep(), true);
        game.Frame(engine::Time::FixedStep(), false);
        const engine::DrawStats drawn = engine::MeasureFrame();
        worst.drawCalls = std::max(worst.drawCalls, drawn.drawCalls);
        worst.triangles = std::max(worst.triangles, drawn.triangles);
    }

    engine::DrawStats worst;

private:
    Shown shown;
    TemporaryFolder data;
    engine::LogRedirect quiet{[](engine::LogLevel level, const std::string& text) {
        if (level == engine::LogLevel::Error) fmt::print(stderr, "error: {}\n", text);
    }};
    app::Application game;
};

}  // namespace bench
