// The City at peace: loading it, and a run up one of its streets.

#include <algorithm>

#include "app/application.h"
#include "bench.h"
#include "engine/content/scenes.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/graphics/graphics.h"
#include "support/fake_devices.h"
#include "support/temporary_folder.h"

namespace bench {
namespace {

using namespace engine;

const Measurement kCalmCity("city", [](Report& report) {
    const TemporaryFolder data;
    const LogRedirect quiet([](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error) fmt::print(stderr, "error: {}\n", text);
    });
    std::optional<app::Application> game;
    const double load = Milliseconds([&] {
        game.emplace(app::LaunchOptions{.scene = "City", .dataFolder = data.Path(), .headless = true});
        game->Frame(0, false);
    });
    report.AddRatio("city_load_ratio", load, 600, "loading the City, from launch to its first frame");

    // Steering all the while, so as to see every way.
    fake::Key("W", true);
    fake::Key("J", true);
    DrawStats worst;
    const Samples calm(120, 900, [&] {
        game->Frame(Time::FixedStep(), false);
        const DrawStats drawn = MeasureFrame();
        worst.drawCalls = std::max(worst.drawCalls, drawn.drawCalls);
        worst.triangles = std::max(worst.triangles, drawn.triangles);
    });
    report.AddRatio("calm_ratio", calm.Median(), 1, "a frame in the City at level E, running");
    report.Add("calm_draw_calls", worst.drawCalls, 300, "the worst view on that run, shadows included");
    report.Add("calm_triangles", worst.triangles, 150000, "the same");
});

}  // namespace
}  // namespace bench
