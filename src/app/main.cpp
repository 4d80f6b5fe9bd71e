/*
 * Turns the environment and the command line into launch options, then either checks the content
 * or plays the game. Defaults are filled in first, so that parsed options replace them. A standard
 * exception from any of this is logged and becomes a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "app/application.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace {

void AddSizeOption(CLI::App& commandLine, app::LaunchOptions& options) {
    // Runs during the parse, so `options` must outlive it. "1280x720" is split at the x into
    // exactly two numbers, each checked against the range; without the option the size stays
    // empty.
    const auto take = [&options](const std::vector<int>& size) { options.size = {size[0], size[1]}; };
    commandLine.add_option_function<std::vector<int>>("--size", take, "Play in a window of this size")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(64, 16384))
        ->option_text("WxH");
}

/// An empty name would put the player's files at the root, and a relative one depends on where the game
/// is started from.
void AddDataFolderOption(CLI::App& commandLine, app::LaunchOptions& options) {
    // CLI11 takes a returned text as the error and an empty one as success; `transform` keeps the
    // changed folder.
    const CLI::Validator named(
        [](std::string& folder) {
            if (folder.empty()) return std::string("the data folder needs a name");
            std::error_code failure;
            // Started from /games, "saves/../data" becomes "/games/data".
            folder = std::filesystem::absolute(folder, failure).lexically_normal();
            return failure ? "cannot find the data folder " + folder + ": " + failure.message()
                           : std::string();
        },
        "DIR");
    commandLine.add_option("--data-dir", options.dataFolder, "Keep the player's files here")
        ->transform(named)
        ->option_text("DIR");
}

int CheckContent(const app::LaunchOptions& options) {
    if (app::Application::CheckContent(options) > 0) return EXIT_FAILURE;
    fmt::print("The content is sound.\n");
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) try {
    app::LaunchOptions options{.dataFolder = engine::DefaultDataFolder("brambok"),
                               .seed = std::random_device()(),
                               .machine = engine::ThisMachine()};
    if (const char* folder = std::getenv("BRAMBOK_EXTRA_CONTENT")) options.extraContent = {folder};
    bool checkContent = false;

    CLI::App commandLine("Brambok: a deer, a neck and a city that had it coming.", "brambok");
    commandLine.failure_message(CLI::FailureMessage::help);
    commandLine.add_option("--scene", options.scene, "Start in this scene")->option_text("NAME");
    AddDataFolderOption(commandLine, options);
    AddSizeOption(commandLine, options);
    commandLine.add_flag("--check-content", checkContent, "Load all content and report its errors");
    commandLine.set_version_flag("--version", std::string("Brambok ") + app::Version());
    // Returns from main after help, the version or a wrong option, so nothing below runs then.
    CLI11_PARSE(commandLine, argc, argv);

    if (checkContent) return CheckContent(options);
    // The temporary is destroyed at the end of this statement, still inside the try block.
    app::Application(options).Run();
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    engine::LogError("{}", failure.what());
    return EXIT_FAILURE;
}
