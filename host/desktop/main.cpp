#include <CLI/CLI.hpp>

#include "Desktop.h"

// NOLINTNEXTLINE(bugprone-exception-escape): outside runProgram only a wrongly declared option throws.
int main(int argc, char** argv) {
    CLI::App app("Aiora: swing across ancient Greece. The left mouse button is your finger, Esc goes back.", "aiora");
    app.set_version_flag("--version", "Aiora " AIORA_VERSION);
    bool fullscreen = false;
    app.add_flag("--fullscreen", fullscreen, "Fill the screen");

    aiora::GameOptions options;
    return aiora::runProgram(app, options, argc, argv, [&] {
        aiora::Desktop(options, fullscreen).run();
        return EXIT_SUCCESS;
    });
}
