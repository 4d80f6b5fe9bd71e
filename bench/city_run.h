#pragma once

#include <algorithm>

#include "app/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/graphics.h"
#include "support/fake_devices.h"
#include "support/temporary_folder.h"

namespace bench {

/// The real game in a city, from its first frame, with a data folder of its own and only errors in its log.
class CityRun {
public:
    explicit CityRun(const std::string& scene = "City")
        : game({.scene = scene, .dataFolder = data.Path(), .headless = true}) {
        game.Frame(0, false);
    }

    /// Steering all the while, so as to see every way.
    void RunInCircles() const {
        fake::Key("W", true);
        fake::Key("J", true);
    }

    /// One physics step, and all the work of drawing short of OpenGL.
    void Frame() {
        game.Frame(engine::Time::FixedStep(), false);
        const engine::DrawStats drawn = engine::MeasureFrame();
        worst.drawCalls = std::max(worst.drawCalls, drawn.drawCalls);
        worst.triangles = std::max(worst.triangles, drawn.triangles);
    }

    engine::DrawStats worst;

private:
    TemporaryFolder data;
    engine::LogRedirect quiet{[](engine::LogLevel level, const std::string& text) {
        if (level == engine::LogLevel::Error) fmt::print(stderr, "error: {}\n", text);
    }};
    app::Application game;
};

}  // namespace bench
