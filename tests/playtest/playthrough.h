#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/core/log.h"
#include "playtest/script.h"

namespace playtest {

/// One script's run: the application it has launched, and everything that was logged.
class Playthrough {
public:
    static constexpr int kFramesPerSecond = 60;

    struct Options {
        std::string dataFolder;
        std::string outFolder;
        bool verbose = false;  // print messages and warnings as well as errors
    };
    struct LogLine {
        engine::LogLevel level;
        std::string text;
    };

    explicit Playthrough(Options options);

    /// Whether the script ran to its end with no error that it had not announced.
    bool Run(const std::string& scriptPath);

    /// Defines a call for which the game must be running.
    void Define(const char* name, Script::Call call);

    void Launch(app::LaunchOptions launch);
    void Quit() { application.reset(); }
    /// Throws when the game is not running.
    app::Application& Game();
    /// Stops early when the game quits by itself.
    void Frames(int count);

    const Options options;
    Script script;
    std::vector<LogLine> logs;
    std::vector<std::string> announcedErrors;

private:
    void OnLog(engine::LogLevel level, const std::string& text);

    int unexpectedErrors = 0;
    engine::LogRedirect redirect;
    std::unique_ptr<app::Application> application;
};

/// A static one of these, in a file of its own, adds a family of calls to every playthrough.
struct CallFamily {
    explicit CallFamily(void (*define)(Playthrough&));
};

}  // namespace playtest
