/*
 * Starts the engine, then Java unless offline, then the game; at the end it enters the background
 * while Java still runs, and the engine goes last.
 */
#include "RunningGame.h"

#include "app/Startup.h"
#include "jvm/JavaHost.h"

namespace aiora {

RunningGame::RunningGame(engine::Platform platform, engine::Size size, const JavaOptions* java)
    : engine_(std::move(platform)), java_(java ? JavaHost::start(*java) : nullptr) {
    startGame(static_cast<int>(size.width), static_cast<int>(size.height));
}

RunningGame::~RunningGame() {
    engine_.director.enterBackground();
    java_.reset();
    stopGame();
}

}  // namespace aiora
