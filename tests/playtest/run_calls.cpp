// Starting, quitting, waiting and the log.

#include "engine/platform/files.h"
#include "playtest/playthrough.h"

namespace playtest {
namespace {

using namespace engine;

// The condition is tested before each frame and once more after the last, so a result that arrives
// on the final frame still counts. The default of 10 s gives 600 tries, and 0.01 s rounds up to
// one. The condition's own value is returned, and level 2 places the error at the caller's line.
constexpr const char* kWaitUntil = R"(
function wait_until(condition, seconds)
  for _ = 1, math.ceil((seconds or 10) * 60) do
    local result = condition()
    if result then return result end
    frames(1)
  end
  return condition() or error("still waiting after " .. (seconds or 10) .. " s", 2)
end)";

app::LaunchOptions ReadLaunch(const Value& given) {
    app::LaunchOptions launch{.scene = given["scene"].Text(), .size = Vec2Int(1280, 720), .seed = 1};
    // The seed goes by way of a signed integer, because converting a negative double straight to
    // an unsigned type is undefined; -1 becomes the largest seed.
    if (given["seed"].IsNumber())
        launch.seed = static_cast<uint64_t>(static_cast<int64_t>(given["seed"].Number()));
    const std::vector<Value>& size = given["size"].Items();
    // A list of any other length leaves 1280 by 720 in place.
    if (size.size() == 2) launch.size = Vec2Int(size[0].Number(), size[1].Number());
    if (given["content"].IsText())
        launch.extraContent = {InstallFolder() + "/test_content/" + given["content"].Text()};
    return launch;
}

Value ListLogs(const Playthrough& run) {
    // Indexed by the number of the log level, so the order must match the enum's.
    constexpr const char* kLevels[] = {"message", "warning", "error"};
    Table lines;
    for (const auto& [level, text] : run.logs) {
        lines.items.emplace_back(
            Table{.entries = {{"level", kLevels[static_cast<int>(level)]}, {"text", text}}});
    }
    return lines;
}

const CallFamily kCalls([](Playthrough& run) {
    // Defined on the script itself, without the need for a running game, since this call is what
    // starts one.
    run.script.Define("launch", [&](const Arguments& given) {
        run.Launch(ReadLaunch(given[0]));
        return Value();
    });
    run.script.Define("quit", [&](const Arguments&) {
        run.Quit();
        return Value();
    });
    run.Define("frames", [&](const Arguments& given) {
        run.Frames(given.Get<int>(0, 1));
        return Value();
    });
    run.Define("wait", [&](const Arguments& given) {
        // Part of a frame counts as a whole one, so 0.11 s is 6.6 and runs 7. The small
        // subtraction stops a product that lands a hair above a whole number from costing an extra
        // frame.
        run.Frames(static_cast<int>(std::ceil(given.Get<double>(0) * Playthrough::kFramesPerSecond - 1e-6)));
        return Value();
    });
    run.script.RunText(kWaitUntil);

    run.script.Define("logs", [&](const Arguments&) { return ListLogs(run); });
    run.script.Define("expect_error", [&](const Arguments& given) {
        run.announcedErrors.push_back(given[0].Text());
        return Value();
    });
});

}  // namespace
}  // namespace playtest
