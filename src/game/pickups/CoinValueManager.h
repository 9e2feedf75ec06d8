#pragma once

#include <box2d/b2_math.h>

#include <memory>
#include <vector>

namespace aiora {

class CoinValueEffect;
class GameEngine;

// Shows what a collected coin was worth, and keeps the labels for the next coin of the same value.
class CoinValueManager {
public:
    explicit CoinValueManager(GameEngine* engine);
    ~CoinValueManager();

    void showEffect(int value, b2Vec2 position);
    void update(float dt);

private:
    GameEngine* engine_;
    std::vector<std::unique_ptr<CoinValueEffect>> free_;
    std::vector<std::unique_ptr<CoinValueEffect>> inFlight_;
};

}  // namespace aiora
