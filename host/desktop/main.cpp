#include <CLI/CLI.hpp>

#include <cstdlib>

#include "Desktop.h"

namespace {

// A graphics or sound driver that cannot start explains itself in lines of its own, before the game's one line that
// says what is wrong. They are for --verbose.
void quietenDrivers() {
    setenv("EGL_LOG_LEVEL", "fatal", 0);
    setenv("ALSOFT_LOGLEVEL", "0", 0);
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): outside runProgram only a wrongly declared option throws.
int main(int argc, char** argv) {
    CLI::App app("Aiora: swing across ancient Greece. The left mouse button is your finger, Esc goes back.", "aiora");
    app.set_version_flag("--version", "Aiora " AIORA_VERSION);
    bool fullscreen = false;
    app.add_flag("--fullscreen", fullscreen, "Fill the screen");

    aiora::GameOptions options;
    return aiora::runProgram(app, options, argc, argv, [&] {
        if (!options.verbose) quietenDrivers();
        aiora::Desktop(options, fullscreen).run();
        return EXIT_SUCCESS;
    });
}
