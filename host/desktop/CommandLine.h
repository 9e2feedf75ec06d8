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
    // Whether --size named the size, rather than leaving the default.
    bool sizeChosen = false;
    std::string dataFolder;
    std::string assetFolder;
    bool offline = false;
    bool sandbox = false;
    bool verbose = false;
};

// Declares the common options, lets `declareOwn` name the program, add its own options and reword the common ones,
// parses the command line into them and runs the program, answering its exit code. A bad option, or an exception that
// the declarations or the program throw, becomes one line on standard error. A standard stream that is closed is first
// opened on /dev/null.
int runProgram(int argc, char** argv, GameOptions& options, const std::function<void(CLI::App&)>& declareOwn,
               const std::function<int()>& program);

}  // namespace aiora
