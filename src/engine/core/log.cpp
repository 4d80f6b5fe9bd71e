/*
 * Passes each line to the current sink, which the whole program shares, or to standard error when
 * that is empty.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

LogSink currentSink;

const char* Prefix(LogLevel level) {
    return level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

LogRedirect::LogRedirect(LogSink sink) : previous(std::exchange(currentSink, std::move(sink))) {}

LogRedirect::~LogRedirect() {
    // Nested redirects must end in reverse order, since each puts back the sink it found.
    currentSink = std::move(previous);
}

void WriteLog(LogLevel level, const std::string& text) {
    if (currentSink) return currentSink(level, text);
    std::fprintf(stderr, "%s%s\n", Prefix(level), text.c_str());
}

}  // namespace engine
