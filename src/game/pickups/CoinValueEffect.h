#pragma once

#include "game/GameObject.h"

namespace engine {
class BitmapLabel;
}

namespace aiora {

// The gold "+5" that swells and fades over a collected coin. It keeps its value for life, so its text is laid out once.
class CoinValueEffect : public GameObject {
public:
    CoinValueEffect(GameEngine* engine, int value);

    void init(b2Vec2 position);
    void update(float dt) override;
    bool isRemoved() override { return removed_; }
    int getValue() const { return value_; }

private:
    int value_;
    engine::Ref<engine::BitmapLabel> label_;
    b2Vec2 position_{0, 0};
    float elapsed_ = 0;
    bool removed_ = false;
};

}  // namespace aiora
