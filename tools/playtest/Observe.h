#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace aiora {
class GameScene;
class MenuSceneQuellara;
}  // namespace aiora

// What is on stage, as a player would see it.
namespace aiora::playtest {

struct Button {
    int id;
    engine::Vec2 centre;  // in window points
};

// Null while another scene is on stage.
MenuSceneQuellara* currentMenu();
GameScene* currentRound();

// Those that are shown inside the window, front-most first, whether or not a panel covers them.
std::vector<Button> visibleButtons();
std::vector<std::string> visibleTexts();

std::optional<Button> findButton(int id);
// Whether a finger there would be on a shown button with that id, wherever on the button and its margins.
bool isOnButton(int id, engine::Vec2 point);
int countNodes();

}  // namespace aiora::playtest
