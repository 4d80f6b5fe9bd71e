/*
 * Runs a target's body while a scoped redirect drops the log messages.
 */
#include "fuzz_target.h"

#include "engine/core/log.h"

namespace fuzz {

void Run(Body body, std::string_view input) {
    const engine::LogRedirect quiet([](engine::LogLevel, const std::string&) {});
    body(input);
}

}  // namespace fuzz
