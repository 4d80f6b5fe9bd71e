// Runs a fuzz target over kept inputs: `fuzz_replay TARGET FILE_OR_FOLDER...`. An input that breaks the
// target ends the run, as it ends the fuzzer's.
#include <filesystem>
#include <map>
#include <string>

#include "engine/platform/files.h"
#include "fuzz_target.h"

namespace fuzz {
namespace {

// The map is made on first use, because targets register from static initialisers in other files,
// whose order is not fixed.
std::map<std::string, Body>& Targets() {
    static std::map<std::string, Body> targets;
    return targets;
}

// Walks folders recursively and returns the number of files that could not be read; a broken
// promise aborts instead of being counted.
int RunAll(Body body, const std::filesystem::path& path) {
    if (!std::filesystem::is_directory(path)) {
        const std::optional<std::string> input = engine::ReadFile(path);
        if (!input) return fmt::print(stderr, "cannot read {}\n", path.string()), 1;
        fmt::print("{}\n", path.string());
        Run(body, *input);
        return 0;
    }
    int failures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(path))
        failures += RunAll(body, entry.path());
    return failures;
}

}  // namespace

bool Register(const char* name, Body body) {
    Targets()[name] = body;
    return true;
}

}  // namespace fuzz

int main(int argc, char** argv) {
    // A missing name and an unknown one both end up at `end()`, so both print the usage and exit
    // with 2.
    const auto found = argc > 1 ? fuzz::Targets().find(argv[1]) : fuzz::Targets().end();
    if (found == fuzz::Targets().end()) {
        fmt::print(stderr, "usage: fuzz_replay TARGET FILE_OR_FOLDER...; the targets are");
        for (const auto& [name, body] : fuzz::Targets()) fmt::print(stderr, " {}", name);
        return fmt::print(stderr, "\n"), 2;
    }
    int failures = 0;
    for (int i = 2; i < argc; ++i) failures += fuzz::RunAll(found->second, argv[i]);
    // Unreadable inputs give 1, apart from the 2 for wrong usage.
    return failures == 0 ? 0 : 1;
}
