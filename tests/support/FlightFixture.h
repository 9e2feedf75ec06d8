#pragma once

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <vector>

#include "app/Settings.h"
#include "game/PoolManager.h"
#include "game/player/Player.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "model/SettingsPlayer.h"
#include "support/GameFixture.h"

namespace testing_support {

// An ordinary round whose character can be put anywhere, for tests of the things in it.
class FlightFixture : public GameFixture {
protected:
    static constexpr float kStep = 1.0f / 60;
    // The top of the first pillar, as seen from the starting arch.
    static inline const b2Vec2 kFirstPillar{28, 54};
    // Clear of everything that the level builds.
    static inline const b2Vec2 kOpenSky{60, 500};

    // Ends with the character waiting on the arch and the camera on it.
    void begin(aiora::Level level = aiora::LEVEL_1);
    // Launches the character if need be, and leaves it weightless and at rest there, in view.
    void hoverAt(b2Vec2 position);
    void moveTo(b2Vec2 position);
    void setWeightless(bool weightless);
    // Steps the physics alone.
    void stepWorld(int steps = 1);
    // A middle bar, 3.6 m wide.
    aiora::GameObject* putBlock(b2Vec2 position, bool fixed = true);
    // Shoots at the point and runs until the rope holds.
    void hangFrom(b2Vec2 point);
    int sceneNodeCount() const;

    template <class T>
    T* add(aiora::ObjectPool<T>& pool, auto... initArguments) {
        T* object = pool.getObject(round);
        object->init(initArguments...);
        round->addObject(object);
        return object;
    }

    template <class T>
    std::vector<T*> objectsOf() const {
        std::vector<T*> found;
        for (aiora::GameObject* object : round->getObjects()) {
            if (auto* wanted = dynamic_cast<T*>(object)) found.push_back(wanted);
        }
        return found;
    }

    aiora::GameEngine* round = nullptr;
    aiora::Player* hero = nullptr;
    aiora::PoolManager* pools = nullptr;
};

}  // namespace testing_support
