/*
 * Declares the command line, then builds a Rig and runs one script in it, from a file or from
 * standard input. The seed goes both to the game's clock and to the script.
 */
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "Commands.h"
#include "Rig.h"

// The check takes the declarations in the lambda for main's own work, but runProgram runs them inside its try.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    using namespace aiora;

    GameOptions options;
    unsigned seed = 1;
    bool noDraw = false;
    std::string scriptPath;
    // The options are bound by reference and filled in during parsing, so the action below must
    // read them only when it runs.
    const auto declare = [&](CLI::App& app) {
        app.name("playtest");
        app.description("Plays the whole game from a script, with no display, on a simulated clock.");
        app.footer(playtest::kCommandHelp);
        app.add_option("--seed", seed, "Offline, the same seed and script give the same run")
            ->check(CLI::Range(1'000'000));
        app.add_flag("--no-draw", noDraw, "Walk the drawing pass without drawing");
        app.add_option("SCRIPT", scriptPath, "Standard input when not given")->check(CLI::ExistingFile);
    };
    return runProgram(argc, argv, options, declare, [&] {
        // Without a script the path is empty and this stream stays unopened; standard input is
        // read instead.
        std::ifstream file(scriptPath);
        playtest::Rig rig(options, seed, !noDraw);
        playtest::runScript(scriptPath.empty() ? std::cin : file, rig, seed);
        return EXIT_SUCCESS;
    });
}
