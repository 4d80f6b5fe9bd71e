// The City at peace: loading it, and a run up one of its streets.

#include "bench.h"
#include "city_run.h"

namespace bench {
namespace {

const Measurement kCalmCity("city", [](Report& report) {
    std::optional<CityRun> city;
    const double load = Milliseconds([&] { city.emplace(); });
    report.AddRatio("city_load_ratio", load, 600, "loading the City, from launch to its first frame");

    city->RunInCircles();
    const Samples calm(120, 900, [&] { city->Frame(); });
    report.AddRatio("calm_ratio", calm.Median(), 1, "a frame in the City at level E, running");
    report.Add("calm_draw_calls", city->worst.drawCalls, 300, "the worst view on that run, shadows included");
    report.Add("calm_triangles", city->worst.triangles, 150000, "the same");
});

}  // namespace
}  // namespace bench
