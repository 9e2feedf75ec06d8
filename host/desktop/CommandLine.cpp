/*
 * Carries a desktop program from its command line to its exit code. The shared options are
 * declared first, then the caller's own; after parsing and finding the assets, the caller's
 * function runs. Standard exceptions from any of these steps, that function included, are logged
 * and turned into an exit code here, while a request such as --help ends the run without an error.
 */
#include "CommandLine.h"

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"

namespace aiora {
namespace {

constexpr int kUsageError = 2;

constexpr int kMinWidth = 320, kMinHeight = 240, kMaxSide = 8192;

// Which side is out of bounds, if either; a wrong form is told apart from a wrong size.
std::string sizeFault(int width, int height) {
    // Both bounds are allowed values: 320 and 8192 pass as a width. Empty means no fault.
    const auto side = [](const char* name, int value, int least) -> std::string {
        if (value < least) return fmt::format("the {} {} is too small", name, value);
        if (value > kMaxSide) return fmt::format("the {} {} is too large", name, value);
        return {};
    };
    // The width is judged first, so 100x100 is told only of its width.
    std::string fault = side("width", width, kMinWidth);
    return fault.empty() ? side("height", height, kMinHeight) : fault;
}

engine::Size parseSize(const std::string& text) {
    std::istringstream stream(text);
    int width = 0, height = 0;
    char by = 0;
    stream >> width >> by >> height;
    // The end must be reached as well, so "1280x720p" is refused though both numbers were read.
    // "1280x" fails in the stream itself.
    if (!stream || !stream.eof() || (by != 'x' && by != 'X')) {
        throw CLI::ValidationError("--size", "must be WxH, such as 1280x720");
    }
    if (const std::string fault = sizeFault(width, height); !fault.empty()) {
        throw CLI::ValidationError("--size", fmt::format("{}: it must be from {}x{} to {}x{}", fault, kMinWidth,
                                                         kMinHeight, kMaxSide, kMaxSide));
    }
    return {width, height};
}

// The programs lie in build/<preset>/bin.
std::string builtAssets() {
    // Starts from the program's real place, not the working folder: build/debug/bin leads to
    // build/assets.
    return (std::filesystem::canonical("/proc/self/exe").parent_path() / "../../assets").lexically_normal();
}

// The options are bound by reference and filled in during parsing, so they must outlive the app.
void declare(CLI::App& app, GameOptions& options) {
    app.add_option_function<std::string>(
           "--size",
           [&options](const std::string& text) {
               options.size = parseSize(text);
               // Tells a size that was asked for from the default, even when both are 1280x720.
               options.sizeChosen = true;
           },
           fmt::format("The window's size, from {}x{} to {}x{} (1280x720); a shape narrower than 5:4 shows the game "
                       "laid out at 5:4, as wide as the window",
                       kMinWidth, kMinHeight, kMaxSide, kMaxSide))
        ->type_name("WxH");
    app.add_option("--data", options.dataFolder, "Where progress is kept")->type_name("DIR");
    app.add_option("--assets", options.assetFolder, "Where pictures, sounds and texts are")->type_name("DIR");
    app.add_flag("--offline", options.offline, "Do without the Java layer: no friends, leaderboards or offers");
    app.add_flag("--sandbox", options.sandbox,
                 "Sample friends, messages and promotions, and videos and offers that pay at once");
    app.add_flag("--verbose", options.verbose, "Show the debug log");
}

// A program started with a standard stream closed would hand its number to the next file that it opens, and its log
// would go into the data folder's lock or the X connection. /dev/null takes each place first.
void fillClosedStandardStreams() {
    // `open` takes the lowest free number. Going upwards, that is the very stream found closed:
    // with 0 and 2 closed, the first call gets 0 and the second 2.
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (::fcntl(stream, F_GETFD) < 0 && errno == EBADF) ::open("/dev/null", O_RDWR);
    }
}

void findAssets(GameOptions& options) {
    if (options.assetFolder.empty()) options.assetFolder = builtAssets();
    // The languages folder stands for all the resources, whether the folder was chosen or worked
    // out.
    if (!std::filesystem::is_directory(options.assetFolder + "/languages")) {
        throw std::runtime_error("the game's resources are not in " + options.assetFolder);
    }
}

}  // namespace

int runProgram(int argc, char** argv, GameOptions& options, const std::function<void(CLI::App&)>& declareOwn,
               const std::function<int()>& program) {
    fillClosedStandardStreams();
    CLI::App app;
    try {
        declare(app, options);
        declareOwn(app);
        app.parse(argc, argv);
        engine::log::setVerbose(options.verbose);
        // Follows the parsing, which may set the folder, and which leaves by an exception on
        // --help, so help is shown even without the resources.
        findAssets(options);
        return program();
    } catch (const CLI::Success& request) {
        // `Success` is itself a `ParseError`, so it must be caught first, or --help would be
        // logged as a usage error.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        engine::log::error("{} (see --help)", error.what());
        return kUsageError;
    } catch (const std::exception& error) {
        engine::log::error("{}", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace aiora
