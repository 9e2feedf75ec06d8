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

// The check takes the declarations in the lambda for main's own work, but runProgram runs them inside its try.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv) {
    aiora::GameOptions options;
    bool fullscreen = false;
    const auto declare = [&fullscreen](CLI::App& app) {
        app.name("aiora");
        app.description("Aiora: swing across ancient Greece. The left mouse button is your finger, Esc goes back.");
        app.add_flag("--fullscreen", fullscreen, "Fill the screen, laid out for its own size unless --size names one");
        app.set_version_flag("--version", "Aiora " AIORA_VERSION);
        app.get_option("--data")->description("Where progress is kept (see below)");
        app.footer(
            "The game is laid out for the window's size when it starts, and scales when the window is resized. A\n"
            "shape narrower than 5:4, such as a tall window, is laid out at 5:4 and shown with bands above and below.\n"
            "Progress is kept in $XDG_DATA_HOME/aiora (usually ~/.local/share/aiora), and the sandbox's apart from\n"
            "it, in aiora-sandbox beside it.");
    };
    return aiora::runProgram(argc, argv, options, declare, [&] {
        if (!options.verbose) quietenDrivers();
        aiora::Desktop(options, fullscreen).run();
        return EXIT_SUCCESS;
    });
}
