// What a player on a machine without a graphics card sees: whole frames in a real window, drawn by the
// software rasteriser and presented, by the wall clock, since the rasteriser draws on threads of its own. No
// budget: the figures depend on the machine's cores.

#include <fmt/core.h>

#include <optional>
#include <stdexcept>

#include "bench.h"
#include "city_run.h"
#include "riot.h"
#include "x_server.h"

namespace bench {
namespace {

constexpr int kWarmUp = 120;
// Fewer than the counted riots', since each takes ten times as long.
constexpr int kFrames = 600;

void SayWhyNot(const std::string& why) {
    fmt::print(stderr, "bench: no window figures: {}\n", why);
}

void MeasureCalm(Report& report, CityRun& city) {
    city.RunInCircles();
    const Samples calm(
        kWarmUp, kFrames, [&] { city.Frame(); }, WallMilliseconds);
    report.Add("window_calm_ms", calm.Median(), {}, "a whole frame of the calm City in a 1280x720 window");
}

void MeasureRiot(Report& report) {
    Riot riot(kMob, false, Shown::InWindow);
    riot.Gather(kGatherings.front());
    const Samples frames(
        0, kFrames, [&] { riot.Frame(); }, WallMilliseconds);
    report.Add("window_riot_ms", frames.Median(), {}, "the same in the riot");
    report.Add("window_riot_p99_ms", frames.Percentile(99), {}, "its 99th percentile");
}

const Measurement kWindow("window", [](Report& report) {
    std::optional<XServer> display;
    try {
        display.emplace(kWindowSize);
    } catch (const std::runtime_error& failure) {
        return SayWhyNot(failure.what());
    }
    std::optional<CityRun> calm;
    try {
        calm.emplace("City", Shown::InWindow);
    } catch (const std::runtime_error& failure) {
        return SayWhyNot(fmt::format("no window on the display {}: {}", display->Display(), failure.what()));
    }
    MeasureCalm(report, *calm);
    calm.reset();
    MeasureRiot(report);
});

}  // namespace
}  // namespace bench
