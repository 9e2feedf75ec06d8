/*
 * Starts the game on the first drawing surface, restores the drawing context on later ones, and
 * takes everything down again at the end.
 */
#include "app/Startup.h"

#include <memory>

#include "app/GameApplication.h"
#include "app/Settings.h"
#include "engine/scene/Director.h"
#include "ui/Localization.h"

namespace aiora {

using namespace engine;

void startGame(int width, int height) {
    Director& director = Director::get();
    if (director.hasApplication()) {
        director.restoreDrawingContext();
        return;
    }
    // Set before the application is created, so that its constructor can already rely on the size.
    director.setWinSize({static_cast<float>(width), static_cast<float>(height)});
    director.run(std::make_unique<GameApplication>());
}

void stopGame() {
    // The scenes go first: a round's clean-up still needs the hub.
    Director::get().shutDown();
    Settings::destroySettingsSingleton();
    Localization::unload();
}

}  // namespace aiora
