#pragma once

#include <box2d/b2_math.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "game/scenery/LevelScenery.h"

namespace engine {
class Sprite;
}

namespace aiora {

class BackgroundEngine;
class Effect;
class GameEngine;

// One tile of a row of scenery. A row is a chain of them: each adds a neighbour when the view nears its free edge and
// goes back to its pool once it is far behind, so the row never ends.
class Background {
public:
    Background(GameEngine* engine, BackgroundEnum kind);
    ~Background();
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    static std::string getTextureName(BackgroundEnum kind);

    void setGameEngine(GameEngine* engine) { engine_ = engine; }
    // Size and base in metres; the base is the tile's centre while the camera is at the origin.
    Background* init(int z, b2Vec2 size, b2Vec2 base, engine::Vec2 parallaxRatio, bool repeating);
    // The kinds that the tile picks its neighbours from; the list must outlive the row.
    void setVaryingTextures(std::span<const BackgroundEnum> kinds) { varyingTextures_ = kinds; }
    // Puts the tile on stage.
    void setBackgroundEngine(BackgroundEngine* owner);
    void update(bool mayRepeat);
    // Takes the tile off the stage and out of its row.
    void release();
    // Gives the tile back to its pool.
    void releaseObject();

    BackgroundEnum getKind() const { return kind_; }
    engine::Vec2 getParallaxRatio() const { return parallaxRatio_; }
    b2Vec2 getRealLocation() const;
    bool isOutSideOfCamera() const;
    bool isRemoved() const { return removed_; }

private:
    void place();
    void extendRow();
    void repeat(b2Vec2 base, bool toTheRight);
    bool isFarFromCamera() const;
    bool isHiddenByToggle() const;
    void setVisibleThisAndEffects(bool visible);
    void createEffectsIfNeeded();
    void addEffect(std::unique_ptr<Effect> effect);

    GameEngine* engine_;
    BackgroundEngine* backgroundEngine_ = nullptr;
    BackgroundEnum kind_;
    std::span<const BackgroundEnum> varyingTextures_;
    Background* prev_ = nullptr;
    Background* next_ = nullptr;
    engine::Ref<engine::Sprite> sprite_;
    std::vector<std::unique_ptr<Effect>> effects_;

    int z_ = 0;
    b2Vec2 size_{0, 0};
    b2Vec2 base_{0, 0};
    engine::Vec2 parallaxRatio_;
    // A random margin, so that the rows do not all make their new tiles in the same frame.
    float slack_ = 0;
    bool repeating_ = false;
    bool removed_ = false;
};

}  // namespace aiora
