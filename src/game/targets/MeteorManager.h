/*
 * Keeps each meteor in an owning vector for the manager's whole life and passes it round by plain
 * pointer. The free lists say which ones may be launched: retainMeteor() takes from them and a
 * release puts the meteor back. update() does the launching and also moves the scenery's meteors,
 * which wait in a list of their own while they fly.
 */
#pragma once

#include <box2d/b2_math.h>

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "game/targets/MeteorScale.h"

namespace engine {
class Node;
}

namespace aiora {

class GameEngine;
class Meteor;
class MeteorExplosion;
class MeteorForBackground;

// Decides when and where meteors fall, in play and in the scenery; they come more often the further the player gets.
// It owns a fixed stock of both kinds, which also limits how many are in the air at once.
class MeteorManager {
public:
    explicit MeteorManager(GameEngine* engine);
    ~MeteorManager();

    void update(float dt);
    void pauseEvent() { paused_ = true; }
    void resumeEvent() { paused_ = false; }

    // With createIfMissing the stock can grow: the new meteor is owned here from then on and joins
    // the free list once released.
    Meteor* retainMeteor(MeteorScale scale, b2Vec2 position, b2Vec2 velocity, bool createIfMissing, bool playSound);
    MeteorForBackground* retainMeteor(BGMeteorScale kind, engine::Node* layer, engine::Vec2 point, bool createIfMissing,
                                      bool playSound);
    // Appends without looking whether the meteor is already listed, so each one taken must be
    // released just once.
    void releaseMeteor(Meteor* meteor);
    void releaseBGMeteor(MeteorForBackground* meteor);

    void playDistantSound(float volume) const;
    MeteorExplosion* getExplosionManager() const { return explosions_.get(); }
    GameEngine* getGameEngine() const { return engine_; }

private:
    Meteor* createMeteor(MeteorScale scale);
    MeteorForBackground* createMeteor(BGMeteorScale kind);
    float meteorTime(float dt) const;
    void launchDueMeteors(float time);
    void launch(MeteorScale scale);
    void launchInBackground();
    void updateBackgroundMeteors(float time);
    bool takeTurnToSound();

    MeteorScale suggestNextSmallMeteorScale() const;
    MeteorScale suggestNextBigMeteorScale() const;
    b2Vec2 suggestNextStartingPosition() const;
    BGMeteorScale suggestNextStartingLayer();
    engine::Vec2 suggestNextStartingPosition(const engine::Node* layer) const;

    GameEngine* engine_;
    // Declared before the meteors and therefore destroyed after them.
    std::unique_ptr<MeteorExplosion> explosions_;
    std::vector<std::unique_ptr<Meteor>> meteors_;
    std::vector<Meteor*> freeMeteors_;
    std::vector<std::unique_ptr<MeteorForBackground>> backgroundMeteors_;
    std::vector<MeteorForBackground*> freeBackgroundMeteors_;
    std::vector<MeteorForBackground*> flyingBackgroundMeteors_;

    // The timers count in meteor time, so none of them moves before the player has come far
    // enough.
    float smallTimer_ = 3;
    float bigTimer_ = 16;
    float backgroundTimer_ = 4;
    // Below zero, so that the first launch may sound.
    float soundCooldown_ = -1;
    int lastLayer_ = -1;
    bool paused_ = false;
};

}  // namespace aiora
