#pragma once

#include <SDL_events.h>

#include <chrono>
#include <memory>

#include "CommandLine.h"
#include "DataFolder.h"
#include "RunningGame.h"
#include "engine/render/backend/GlRenderer.h"
#include "engine/render/backend/GlWindow.h"

namespace aiora {

// The game in a window: the left mouse button is a finger, Esc the back key, and losing the focus the background.
class Desktop {
public:
    Desktop(const GameOptions& options, bool fullscreen);

    // Until the window is closed or the game ends.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void touch(engine::TouchPhase phase, int x, int y);
    void runFrame();
    void repaint();
    void waitForNextFrame();

    DataFolder data_;
    engine::GlWindow window_;
    engine::GlRenderer* renderer_ = nullptr;
    std::unique_ptr<RunningGame> game_;
    Clock::time_point lastFrame_, nextFrame_;
    bool closed_ = false;
};

}  // namespace aiora
