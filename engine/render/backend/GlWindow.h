#pragma once

#include <memory>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace engine {

// A window with a current OpenGL ES 3 context. It must outlive the renderer that draws into it.
class GlWindow {
public:
    enum class Kind { Offscreen, Windowed, Fullscreen };

    // Throws std::runtime_error, saying why, when there is no display or no GL. An offscreen window needs no display.
    GlWindow(const char* title, Size size, Kind kind);

    SDL_Window* handle() const { return window_.get(); }
    // In pixels, which on a dense display are finer than the window's own units.
    Size getSurfaceSize() const;

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace engine
