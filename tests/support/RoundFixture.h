#pragma once

#include <box2d/b2_math.h>

#include <functional>
#include <string_view>

#include "model/Level.h"
#include "support/GameFixture.h"

namespace aiora {
class GameEngine;
class Player;
}  // namespace aiora

namespace testing_support {

// A round to play with: the real scene under real touches, and shortcuts to the places that take minutes to swing to.
class RoundFixture : public GameFixture {
protected:
    // An ordinary round, with the opening camera move still to come.
    void begin(aiora::Level level = aiora::LEVEL_1);
    // A new player's first round.
    void beginTutorial();
    // Skips the opening and throws the first rope at the first pillar.
    void launch();
    // Carries the character there, off its rope, and runs the one frame in which the camera follows.
    void moveTo(b2Vec2 position, b2Vec2 velocity = {0, 0});
    // Drops the character into the water there, and runs until it is dead, rescued or offered a continue.
    void fallAt(float x);

    void tapWorld(b2Vec2 point);
    // False when the frames ran out first.
    bool runUntil(const std::function<bool()>& done, int mostFrames = 600);

    // Whether a visible label has exactly that text.
    bool shows(std::string_view text) const;
    bool showsKey(std::string_view textKey) const;
    aiora::Player* character() const;

    aiora::GameScene* scene = nullptr;
    aiora::GameEngine* round = nullptr;
};

}  // namespace testing_support
