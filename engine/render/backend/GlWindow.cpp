#include "engine/render/backend/GlWindow.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

template <class T>
T* orFail(T* object, const char* problem) {
    if (!object) throw std::runtime_error(std::string(problem) + ": " + SDL_GetError());
    return object;
}

// A software rasteriser allocates and frees megabytes in every frame. Were they handed back to the system each time,
// faulting them in again would cost more than the drawing. Blocks as large as pictures do go back at once.
void keepFrameMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
#endif
}

// Shrinks `place` in its own proportions where it does not fit in `room`, and centres it there.
void shrinkInto(SDL_Rect& place, const SDL_Rect& room) {
    if (place.w <= room.w && place.h <= room.h) return;
    const float scale = std::min(static_cast<float>(room.w) / place.w, static_cast<float>(room.h) / place.h);
    place.w = static_cast<int>(place.w * scale);
    place.h = static_cast<int>(place.h * scale);
    place.x = room.x + (room.w - place.w) / 2;
    place.y = room.y + (room.h - place.h) / 2;
}

// Without a window manager nobody makes a full-screen window larger than the size that it opened at, while SDL takes
// it to be the screen's size: the picture would be cut and the pointer miss. So it opens over the whole screen.
// Nor does a window reach past the usable screen: a larger one shrinks to fit, and the picture scales with it.
SDL_Rect placeWindow(Size size, GlWindow::Kind kind) {
    SDL_Rect screen{};
    if (kind == GlWindow::Kind::Fullscreen && SDL_GetDisplayBounds(0, &screen) == 0) return screen;
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                   static_cast<int>(size.height)};
    if (kind == GlWindow::Kind::Windowed && SDL_GetDisplayUsableBounds(0, &screen) == 0) shrinkInto(place, screen);
    return place;
}

// A window manager's frame, which takes room on the screen too, is known only once the window is up and its events
// are read.
void fitFrame(SDL_Window* window) {
    SDL_Rect screen{}, place{};
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_PumpEvents();
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0 ||
        SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) {
        return;
    }
    SDL_GetWindowSize(window, &place.w, &place.h);
    const SDL_Rect room{screen.x + left, screen.y + top, screen.w - left - right, screen.h - top - bottom};
    if (place.w <= room.w && place.h <= room.h) return;
    shrinkInto(place, room);
    SDL_SetWindowSize(window, place.w, place.h);
    SDL_SetWindowPosition(window, place.x, place.y);
}

// Names the display that could not be opened, as the environment does, and what to do.
std::string displayProblem() {
    std::string values, variables;
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        const char* value = SDL_getenv(variable);
        if (!value) continue;
        values += (values.empty() ? "" : " and ") + std::string(variable) + "=" + value;
        variables += (variables.empty() ? "" : " or ") + std::string(variable);
    }
    if (values.empty()) return std::string("cannot open the display: ") + SDL_GetError();
    return "cannot open the display of " + values + "; start the game from a desktop, or set " + variables +
           " to a display that is running and open to you";
}

SDL_Window* createWindow(const char* title, Size size, GlWindow::Kind kind) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kind == GlWindow::Kind::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const SDL_Rect place = placeWindow(size, kind);
    SDL_Window* window = SDL_CreateWindow(title, place.x, place.y, place.w, place.h, flags);
    if (window && kind == GlWindow::Kind::Windowed) fitFrame(window);
    return window;
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
    // Left to itself, SDL would fall back to a driver that shows nothing.
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("there is no display to open a window on (DISPLAY is not set)");
    }
    // Without a driver EGL says so, where GLX would end the process.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(displayProblem());
    }
}

GlWindow::Video::~Video() {
    SDL_Quit();
}

GlWindow::GlWindow(const char* title, Size size, Kind kind)
    : video_(kind),
      window_(orFail(createWindow(title, size, kind), "cannot open a window with OpenGL ES 3"), SDL_DestroyWindow),
      context_(orFail(SDL_GL_CreateContext(window_.get()), "OpenGL ES 3 is not available"), SDL_GL_DeleteContext) {
    keepFrameMemory();
}

Size GlWindow::getSurfaceSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {width, height};
}

}  // namespace engine
