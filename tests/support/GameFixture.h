#pragma once

#include "engine/scene/Director.h"
#include "support/EngineFixture.h"

namespace aiora {
class GameScene;
class MenuSceneQuellara;
class PlomButton;
class Settings;
class SettingsPlayer;
}  // namespace aiora

namespace testing_support {

// A fresh install of the game with no display and no Java layer: the hub stands, and no scene is on stage.
// A test that needs the menu or a round asks for it.
class GameFixture : public EngineFixture {
protected:
    GameFixture();
    ~GameFixture() override;

    // Stops the game as a killed process would, and builds a new hub on the same data folder.
    void restart(engine::Size window = kWindow);

    // Launches the app and runs it until the main menu is on stage.
    aiora::MenuSceneQuellara* launchMenu();
    // Marks the tutorial as played, so that the next round is an ordinary one.
    void skipTutorial();
    // Runs until a new round on the current level is on stage, pushed over the menu.
    aiora::GameScene* startRound();

    // The back-most visible node of that type; null when there is none.
    template <class T>
    static T* shown() {
        T* found = nullptr;
        for (engine::Node* node : engine::Director::get().getRunningScene()->listFrontToBack()) {
            if (auto* match = dynamic_cast<T*>(node); match && match->isVisibleWithAncestors()) found = match;
        }
        return found;
    }
    static bool showsText(std::string_view text);
    // The front-most visible button with that id; null when there is none.
    static aiora::PlomButton* findButton(int id);
    // Taps that button, and fails the test without one.
    void press(int id);

    static aiora::Settings* settings();
    static aiora::SettingsPlayer* player();
};

}  // namespace testing_support
