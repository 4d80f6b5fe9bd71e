#pragma once

#include <fstream>
#include <string>

#include "engine/core/log.h"

namespace app {

/// The log of a run: every line goes to `log.txt` in the data folder, which each run starts afresh, and the
/// terminal shows warnings and errors, or every line when `verbose`.
class GameLog {
public:
    GameLog(const std::string& dataFolder, bool verbose);

    static constexpr const char* kFileName = "log.txt";

private:
    void Write(engine::LogLevel level, const std::string& text);

    std::ofstream file;
    bool verbose;
    engine::LogRedirect redirect;
};

/// Whether the environment asks for the whole log on the terminal: `BRAMBOK_VERBOSE` set to anything but 0.
bool VerboseByEnvironment();

}  // namespace app
