#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "Commands.h"
#include "Rig.h"

// NOLINTNEXTLINE(bugprone-exception-escape): outside runProgram only a wrongly declared option throws.
int main(int argc, char** argv) {
    using namespace aiora;

    CLI::App app("Plays the whole game from a script, with no display, on a simulated clock.", "playtest");
    app.footer(playtest::kCommandHelp);
    unsigned seed = 1;
    bool noDraw = false;
    std::string scriptPath;
    app.add_option("--seed", seed, "Offline, the same seed and script give the same run")->check(CLI::Range(1'000'000));
    app.add_flag("--no-draw", noDraw, "Walk the drawing pass without drawing");
    app.add_option("SCRIPT", scriptPath, "Standard input when not given")->check(CLI::ExistingFile);

    GameOptions options;
    return runProgram(app, options, argc, argv, [&] {
        std::ifstream file(scriptPath);
        playtest::Rig rig(options, seed, !noDraw);
        playtest::runScript(scriptPath.empty() ? std::cin : file, rig, seed);
        return EXIT_SUCCESS;
    });
}
