/*
 * Formats messages with fmt and hands them to WriteLog with their level, where a living
 * LogRedirect decides the destination.
 */
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Message, Warning, Error };

using LogSink = std::function<void(LogLevel, const std::string&)>;

/// Sends the log to `sink` for as long as this lives. Without one, lines go to standard error.
class LogRedirect {
public:
    explicit LogRedirect(LogSink sink);
    ~LogRedirect();
    // A copy would put the same earlier sink back a second time.
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;

private:
    // Empty if lines were going to standard error before.
    LogSink previous;
};

void WriteLog(LogLevel level, const std::string& text);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    // The arguments are passed by name, not forwarded: make_format_args only refers to them, and
    // they outlive the vformat call.
    WriteLog(LogLevel::Message, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace engine
