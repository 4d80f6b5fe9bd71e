/*
 * Holds the game that a script plays and the calls it plays with. Static CallFamily objects in
 * other files register their functions at startup, and the constructor lets each of them define
 * its calls on the new Playthrough. Launch, Frames and Quit then manage a single application,
 * while OnLog counts the errors that were not announced. Run fails on a script error or when that
 * count is above zero.
 */
#include "playtest/playthrough.h"

#include <algorithm>

#include "engine/platform/files.h"

namespace playtest {
namespace {

std::vector<void (*)(Playthrough&)>& Families() {
    // Made at the first registration, whichever file's static objects happen to be initialised
    // first.
    static std::vector<void (*)(Playthrough&)> families;
    return families;
}

}  // namespace

CallFamily::CallFamily(void (*define)(Playthrough&)) {
    Families().push_back(define);
}

Playthrough::Playthrough(Options given)
    : options(std::move(given)),
      redirect([this](engine::LogLevel level, const std::string& text) { OnLog(level, text); }) {
    for (const auto define : Families()) define(*this);
}

bool Playthrough::Run(const std::string& scriptPath) {
    try {
        script.RunFile(scriptPath);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return false;
    }
    // Comes before the count is read, so that errors logged while the game closes count too.
    Quit();
    if (unexpectedErrors > 0) fmt::print(stderr, "{} unexpected errors were logged\n", unexpectedErrors);
    return unexpectedErrors == 0;
}

void Playthrough::Define(const char* name, Script::Call call) {
    script.Define(name, [this, call = std::move(call)](const Arguments& arguments) {
        // Throws if no game is running, so the call itself can rely on one.
        Game();
        return call(arguments);
    });
}

void Playthrough::Launch(app::LaunchOptions launch) {
    // The old game has to end before the new one starts, because both use the same data folder.
    Quit();
    launch.dataFolder = options.dataFolder;
    launch.extraContent.push_back(engine::InstallFolder() + "/test_content");
    launch.headless = true;
    application = std::make_unique<app::Application>(launch);
}

app::Application& Playthrough::Game() {
    if (!application) throw std::runtime_error("the game is not running");
    return *application;
}

void Playthrough::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Game().Frame(1.0f / kFramesPerSecond, false);
        if (engine::IsQuitRequested()) return Quit();
    }
}

void Playthrough::OnLog(engine::LogLevel level, const std::string& text) {
    constexpr int kMostErrorsPrinted = 20;
    logs.push_back({level, text});
    const auto announces = [&](const std::string& part) { return text.find(part) != std::string::npos; };
    const bool unexpected =
        level == engine::LogLevel::Error && std::ranges::none_of(announcedErrors, announces);
    // Each unexpected error is counted, but from the 21st on they are printed only with verbose.
    if (unexpected && ++unexpectedErrors <= kMostErrorsPrinted) {
        fmt::print(stderr, "error: {}\n", text);
    } else if (options.verbose) {
        fmt::print(stderr, "{}\n", text);
    }
}

}  // namespace playtest
