/*
 * Sets out one tile for each row of scenery and keeps the list of tiles in use. initBackgrounds
 * takes the tiles from the pool and places them by the current level's height and parallax ratio;
 * after that update runs the list, and new tiles come in through addBackground. A removed tile
 * leaves a null slot instead of being erased, so indices hold during the loop and the slot can be
 * used again.
 */
#include "game/scenery/BackgroundEngine.h"

#include <algorithm>
#include <array>

#include "app/Settings.h"
#include "game/PoolManager.h"
#include "game/round/GameEngine.h"
#include "game/scenery/Background.h"

namespace aiora {
namespace {

struct RowKind {
    ParallaxEnum row;
    BackgroundEnum firstTile;
    int z;
    // Of a tile, in metres.
    float width, height;
};

constexpr std::array kRows{
    RowKind{PARALLAX_SKY, BG_SKY, -100, 32, 32},
    RowKind{PARALLAX_MOUNTAINS_BACK, BG_MOUNTAINS_BACK, -90, 32, 32},
    RowKind{PARALLAX_MOUNTAINS, BG_MOUNTAINS, -80, 32, 32},
    RowKind{PARALLAX_MOUNTAINS_FRONT, BG_MOUNTAINS_FRONT, -70, 32, 16},
    RowKind{PARALLAX_TREE_LINE, BG_TREE_LINE, -60, 22, 32},
};

constexpr std::array kTreeLineKinds{BG_TREE_LINE, BG_TREE_LINE_2};

// By the index of the scene's parallax layer.
constexpr std::array kLayerKinds{BG_TREE_LINE, BG_MOUNTAINS_FRONT, BG_MOUNTAINS};

// A tablet sees more of the world, so its tiles are larger, and its sky sits on top of the taller mountains.
constexpr float kTabletTileScale = 1.25f;
constexpr float kTabletSkyLift = 8;

SceneryRow currentRow(ParallaxEnum row) {
    return sceneryRow(Settings::getSettingsSingleton()->getCurrentLevel(), row);
}

}  // namespace

BackgroundEngine::~BackgroundEngine() {
    for (Background* tile : backgrounds_) {
        // A slot is null once its tile has gone back to the pool.
        if (tile) tile->releaseObject();
    }
}

engine::Vec2 BackgroundEngine::getLevelParallaxRatio(ParallaxEnum row) {
    return currentRow(row).parallaxRatio;
}

float BackgroundEngine::getInitialBackgroundHeight(ParallaxEnum row) {
    return currentRow(row).height;
}

void BackgroundEngine::initBackgrounds() {
    const bool tablet = engine_->getSettings()->isIpadOrSimilarResolution();
    for (const RowKind& kind : kRows) {
        const b2Vec2 size = (tablet ? kTabletTileScale : 1) * b2Vec2(kind.width, kind.height);
        // On a tablet these tiles are 40 metres high. In level 1 the back mountains, centred at
        // 16, reach up to 36, and the sky at 48 + 8 reaches down to 36; without the lift it would
        // start at 28 and overlap them.
        const float lift = tablet && kind.row == PARALLAX_SKY ? kTabletSkyLift : 0;
        Background* tile = engine_->getPoolManager()->getBG(engine_, kind.firstTile);
        tile->init(kind.z, size, {0, getInitialBackgroundHeight(kind.row) + lift}, getLevelParallaxRatio(kind.row),
                   true);
        // The list is a constant of this file, so it outlives the row, as the tile's span needs.
        if (kind.row == PARALLAX_TREE_LINE) tile->setVaryingTextures(kTreeLineKinds);
        addBackground(tile);
    }
}

// By index, because a tile's update may add its neighbour to the list.
void BackgroundEngine::update() {
    // The size is read again on every pass: a neighbour appended now is updated in this same
    // frame, while one put in a free slot already passed waits for the next.
    for (std::size_t i = 0; i < backgrounds_.size(); ++i) {
        Background* tile = backgrounds_[i];
        if (!tile) continue;
        tile->update(true);
        if (!tile->isRemoved()) continue;
        tile->releaseObject();
        backgrounds_[i] = nullptr;
    }
}

void BackgroundEngine::addBackground(Background* tile) {
    if (const auto freeSlot = std::ranges::find(backgrounds_, nullptr); freeSlot != backgrounds_.end()) {
        *freeSlot = tile;
    } else {
        backgrounds_.push_back(tile);
    }
    tile->setBackgroundEngine(this);
}

Background* BackgroundEngine::getBackground(int layer) const {
    if (layer < 0 || layer >= std::ssize(kLayerKinds)) return nullptr;
    const auto found = std::ranges::find_if(
        backgrounds_, [layer](const Background* tile) { return tile && tile->getKind() == kLayerKinds[layer]; });
    return found != backgrounds_.end() ? *found : nullptr;
}

void BackgroundEngine::addChildNode(engine::Node* node, int z) {
    engine_->addChildNode(node, z);
}

void BackgroundEngine::removeChildNode(engine::Node* node) {
    engine_->removeChildNode(node);
}

}  // namespace aiora
