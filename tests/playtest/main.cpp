/*
 * Reads the command line, plays the script and turns the outcome into the exit code. An exception
 * that gets as far as main is logged and counts as a failure.
 */
#include <CLI/CLI.hpp>

#include "playtest/playthrough.h"
#include "support/temporary_folder.h"

int main(int argc, char** argv) try {
    const TemporaryFolder freshData;
    playtest::Playthrough::Options options{.dataFolder = freshData.Path(), .outFolder = "out"};
    std::string script;

    CLI::App commandLine("Plays the game from a script, without a display.", "playtest");
    commandLine.failure_message(CLI::FailureMessage::help);
    commandLine.add_option("script", script, "The playthrough")->required()->check(CLI::ExistingFile);
    commandLine.add_option("--data-dir", options.dataFolder, "The player's files; by default a fresh folder");
    commandLine.add_option("--out", options.outFolder, "Where screenshots go");
    commandLine.add_flag("--verbose", options.verbose, "Print the whole log");
    // Returns from main itself on a bad command line or a request for help.
    CLI11_PARSE(commandLine, argc, argv);

    // The Playthrough is a temporary, destroyed at the end of this statement and so before
    // freshData.
    return playtest::Playthrough(options).Run(script) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    engine::LogError("{}", failure.what());
    return EXIT_FAILURE;
}
