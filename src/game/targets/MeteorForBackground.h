#pragma once

#include "game/targets/MeteorScale.h"
#include "game/targets/MeteorTrail.h"

namespace engine {
class Sprite;
}

namespace aiora {

class MeteorManager;

// A meteor of the scenery. It crosses one of the parallax layers, bursts where that layer's ground is, and harms
// nobody.
class MeteorForBackground {
public:
    MeteorForBackground(MeteorManager* manager, BGMeteorScale kind);

    void initMeteor(engine::Vec2 point, engine::Node* layer, bool playSound);
    void update(float dt);
    bool canBeRemoved() const { return state_ == State::Finished; }
    BGMeteorScale getKind() const { return kind_; }

private:
    enum class State { Flying, Exploded, Finished };

    void explode();
    void cleanUp();

    MeteorManager* manager_;
    BGMeteorScale kind_;
    engine::Ref<engine::Sprite> sprite_;
    MeteorTrail trail_;
    engine::Node* layer_ = nullptr;
    float targetHeight_ = 0;
    float timer_ = 0;
    State state_ = State::Finished;
};

}  // namespace aiora
