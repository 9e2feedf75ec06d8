#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"

namespace CLI {
class App;
}

namespace aiora {

// The options that every way of running the game has.
struct GameOptions {
    engine::Size size{1280, 720};
    std::string dataFolder;
    std::string assetFolder;
    bool offline = false;
    bool sandbox = false;
    bool verbose = false;
};

// Parses the command line into `options` and whatever else `app` declares, then runs the program and answers its exit
// code. A bad option, or an exception that the program throws, becomes one line on standard error.
int runProgram(CLI::App& app, GameOptions& options, int argc, char** argv, const std::function<int()>& program);

}  // namespace aiora
