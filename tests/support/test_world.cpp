/*
 * Builds an engine world for unit tests, steps it frame by frame and keeps what is logged. The
 * constructor redirects the log before it calls Restart, which makes the world and starts the
 * environment and content services that Spawn and AddFile rely on.
 */
#include "support/test_world.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/content/prefab.h"
#include "engine/core/service.h"
#include "engine/platform/environment.h"
#include "engine/platform/files.h"

using namespace engine;

TestWorld::TestWorld()
    : redirect([this](LogLevel level, const std::string& text) {
          lines.push_back(text);
          if (level == LogLevel::Error) errors.push_back(text);
      }) {
    Restart();
}

void TestWorld::Restart(uint64_t seed) {
    Quit();
    world = std::make_unique<World>(seed);
    StartService<Environment>(Environment{.dataFolder = DataFolder(), .version = "test"});
    StartService<Content>(std::vector{InstallFolder() + "/test_content", InstallFolder() + "/content"});
}

void TestWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) world->Frame(kFrame, false);
}

void TestWorld::Seconds(float seconds) {
    // Rounds to the nearest frame, so a span of less than half a frame runs none.
    Frames(RoundToInt(seconds / kFrame));
}

Object& TestWorld::Spawn(const std::string& description) {
    // The counter gives each description a path of its own, so one spawn does not reuse the source
    // of another.
    const std::string path = fmt::format("spawned_{}", ++spawned);
    AddFile(path, "return " + description);
    return Instantiate(Prefab::Load(path));
}

void TestWorld::AddFile(const std::string& path, const std::string& source) {
    Service<Content>().AddSource(path, source);
}

size_t TestWorld::TimesLogged(const std::string& text) const {
    // Counts lines and not occurrences, so a text found twice in one line adds one.
    return std::ranges::count_if(lines,
                                 [&](const auto& line) { return line.find(text) != std::string::npos; });
}
