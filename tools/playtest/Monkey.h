#pragma once

#include <map>
#include <random>

#include "engine/core/Geometry.h"

namespace aiora::playtest {

class Rig;

// A player with no plan: taps, drags, presses buttons, hits the back key and switches to other apps at random.
// It never confirms leaving the game.
class Monkey {
public:
    Monkey(Rig& rig, unsigned seed) : rig_(rig), generator_(seed) {}

    // Throws std::runtime_error when the coins or the lives fall below zero. Ends in the foreground.
    void play(int events);
    // By the back key and the visible buttons alone. Throws std::runtime_error when that leads nowhere.
    void findMenu();

private:
    void tapAnywhere();
    void pressAnyButton();
    void pressLeastPressed(std::map<int, int>& presses);
    void drag();
    void pressBack();
    void switchAway();
    void playProperly();
    void letTimePass();

    void lift(engine::Vec2 point);
    engine::Vec2 anyPoint();
    int below(std::size_t limit);

    Rig& rig_;
    std::mt19937 generator_;
};

}  // namespace aiora::playtest
