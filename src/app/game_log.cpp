#include "app/game_log.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace app {

using engine::LogLevel;

namespace {

const char* Prefix(LogLevel level) {
    return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

GameLog::GameLog(const std::string& dataFolder, bool verbose)
    : verbose(verbose), redirect([this](LogLevel level, const std::string& text) { Write(level, text); }) {
    std::error_code ignored;
    std::filesystem::create_directories(dataFolder, ignored);
    const std::string path = dataFolder + "/" + kFileName;
    file.open(path, std::ios::trunc);
    // The game plays on without its file, as it does without its saves on a read-only disk.
    if (!file) engine::LogWarning("{}: cannot be written, so the log goes to the terminal alone", path);
}

void GameLog::Write(LogLevel level, const std::string& text) {
    // Each line is flushed, so that the file holds what led up to a crash.
    if (file) file << Prefix(level) << text << std::endl;
    if (verbose || level != LogLevel::Message) std::fprintf(stderr, "%s%s\n", Prefix(level), text.c_str());
}

bool VerboseByEnvironment() {
    const char* value = std::getenv("BRAMBOK_VERBOSE");
    return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

}  // namespace app
