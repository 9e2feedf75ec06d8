/*
 * Shows one tile of a scenery row that scrolls at its own speed, and grows the row as the camera
 * moves. init() prepares a new or pooled tile, setBackgroundEngine() attaches its sprite and
 * decorations, and update() then places it, adds missing neighbours and marks it removed once it
 * is far off. Neighbours know each other through prev_ and next_; a null link is what allows a new
 * tile on that side, so the links must stay correct on both ends.
 */
#include "game/scenery/Background.h"

#include <cmath>
#include <utility>

#include "app/Settings.h"
#include "engine/scene/Sprite.h"
#include "game/PoolManager.h"
#include "game/round/Camera.h"
#include "game/round/DebugMenu.h"
#include "game/round/GameEngine.h"
#include "game/round/RandomEngine.h"
#include "game/scenery/BackgroundEngine.h"
#include "game/scenery/LevelDecoration.h"
#include "game/scenery/WaterFall.h"
#include "ui/PU.h"

namespace aiora {
namespace {

// A tile is given up when it is this many half views from the camera.
constexpr float kRemoveDistance = 6;

bool isTreeLine(BackgroundEnum kind) {
    return kind == BG_TREE_LINE || kind == BG_TREE_LINE_2;
}

// The backdrop's last line is the colour of the level's sea or ground. Drawn on downwards, it leaves no gap between
// the nearer rows, whatever the camera's height and the window's shape.
void extendDownwards(engine::Sprite* backdrop) {
    const auto [width, height] = backdrop->getContentSize();
    engine::Sprite* skirt = engine::Sprite::create(backdrop->getTexture(), {{0, height - 1}, {width, 1}});
    skirt->setAnchorPoint({0, 1});
    // Hung by its top edge at 1, the strip covers the backdrop's last line and leaves no seam.
    // Under a backdrop 512 high it reaches down to -511.
    skirt->setPosition(0, 1);
    skirt->setScaleY(height);
    backdrop->addChild(skirt);
}

// Every sky ends in night. Stars go on from there, further than the fastest sky scrolls in the highest flight.
void extendUpwards(engine::Sprite* sky) {
    constexpr float kSkyHeights = 32;
    const auto [width, height] = sky->getContentSize();
    engine::Sprite* stars = engine::Sprite::create("stars.jpg", {{0, 0}, {width, kSkyHeights * height}});
    // The rectangle above can be larger than the picture; repeating fills the rest with more
    // stars.
    stars->getTexture()->setRepeating(true);
    stars->setAnchorPoint({0, 0});
    stars->setPosition(0, height - 1);
    sky->addChild(stars);
}

}  // namespace

// The picture is chosen from the level current at construction, and init() does not change it when
// a pooled tile is used again. The extensions are children of the sprite, so they move, scale and
// hide with it.
Background::Background(GameEngine* engine, BackgroundEnum kind)
    : engine_(engine), kind_(kind), sprite_(engine::Sprite::create(getTextureName(kind))) {
    if (kind == BG_MOUNTAINS_BACK) extendDownwards(sprite_);
    if (kind == BG_SKY) extendUpwards(sprite_);
}

Background::~Background() = default;

std::string Background::getTextureName(BackgroundEnum kind) {
    return levelTexture(Settings::getSettingsSingleton()->getCurrentLevel(), kind);
}

Background* Background::init(int z, b2Vec2 size, b2Vec2 base, engine::Vec2 parallaxRatio, bool repeating) {
    z_ = z;
    size_ = size;
    base_ = base;
    parallaxRatio_ = parallaxRatio;
    repeating_ = repeating;
    removed_ = false;
    prev_ = next_ = nullptr;
    // A different slack for each tile varies the distance at which it adds neighbours and is given
    // up.
    slack_ = engine_->getRandomEngine()->randomFloat(0.1f, 3);

    const engine::Vec2 shownSize = engine_->getCamera()->transformScale(size);
    PU::scaleNodeMaxSizeNoAspect(sprite_, shownSize.x, shownSize.y);
    // Must not extend the row yet: repeat() sets the links only after init(), so the tile would
    // see no neighbour and put a second one where its maker stands.
    update(false);
    return this;
}

void Background::setBackgroundEngine(BackgroundEngine* owner) {
    backgroundEngine_ = owner;
    owner->addChildNode(sprite_, z_);
    // Needs backgroundEngine_, to which the effects are added. Fresh effects missed the placing
    // done in init(), hence the second one below.
    createEffectsIfNeeded();
    if (!effects_.empty()) place();
}

void Background::update(bool mayRepeat) {
    place();
    if (mayRepeat && repeating_) extendRow();
    if (isFarFromCamera()) removed_ = true;
}

void Background::place() {
    const bool visible = !isHiddenByToggle() && !isOutSideOfCamera();
    setVisibleThisAndEffects(visible);
    // A hidden tile keeps its old position, which is brought up to date in the first frame that
    // shows it.
    if (!visible) return;

    const engine::Vec2 centre = engine_->getCamera()->transform(getRealLocation());
    sprite_->setPosition(centre);
    for (const auto& effect : effects_) effect->setBaseLocation(centre);
}

void Background::extendRow() {
    const Camera* camera = engine_->getCamera();
    const float offset = getRealLocation().x - camera->getCameraLocation().x;
    const float reach = camera->getCameraSizeHalf().x + slack_;
    // With a half view of 15 and a slack of 1, reach is 16. A tile 20 wide at offset 4 has its
    // right edge at 14, so it needs a neighbour there; its left edge at -6 needs one too.
    if (!next_ && offset + size_.x / 2 < reach) repeat({base_.x + size_.x, base_.y}, true);
    if (!prev_ && offset - size_.x / 2 > -reach) repeat({base_.x - size_.x, base_.y}, false);
}

void Background::repeat(b2Vec2 base, bool toTheRight) {
    const int choices = static_cast<int>(varyingTextures_.size());
    const BackgroundEnum kind =
        choices > 0 ? varyingTextures_[engine_->getRandomEngine()->randomInt(0, choices - 1)] : kind_;
    // The neighbour shares the parallax ratio, so bases one width apart stay exactly edge to edge
    // wherever the camera is.
    Background* tile = engine_->getPoolManager()->getBG(engine_, kind);
    tile->init(z_, size_, base, parallaxRatio_, repeating_);
    tile->setVaryingTextures(varyingTextures_);
    (toTheRight ? next_ : prev_) = tile;
    (toTheRight ? tile->prev_ : tile->next_) = this;
    // Linked before it is handed over, so that its first update in the row does not extend back
    // towards this tile.
    backgroundEngine_->addBackground(tile);
}

void Background::release() {
    sprite_->removeFromParent();
    setVisibleThisAndEffects(false);
    // Closes the chain around this tile. At the end of a row the neighbour's link becomes null,
    // which lets it grow a new tile when the camera returns.
    if (prev_) prev_->next_ = next_;
    if (next_) next_->prev_ = prev_;
    prev_ = next_ = nullptr;
}

void Background::releaseObject() {
    engine_->getPoolManager()->releaseBG(this);
}

// A ratio of 1 fixes the tile in the world and 0 ties it to the camera. With base 10, camera 100
// and ratio 0.25 the tile is at 10 + 75 = 85, and it falls back by 0.25 for each unit the camera
// advances.
b2Vec2 Background::getRealLocation() const {
    const b2Vec2 camera = engine_->getCamera()->getCameraLocation();
    return base_ + b2Vec2((1 - parallaxRatio_.x) * camera.x, (1 - parallaxRatio_.y) * camera.y);
}

bool Background::isOutSideOfCamera() const {
    // The tree line's decorations reach beyond its edges.
    const float margin = isTreeLine(kind_) ? 3 : 0.1f;
    const Camera* camera = engine_->getCamera();
    // How far the tile's edges lie from the camera's centre on each axis; negative when the centre
    // is within the tile's span.
    const b2Vec2 gap = b2Abs(getRealLocation() - camera->getCameraLocation()) - 0.5f * size_;
    if (gap.x > camera->getCameraSizeHalf().x + margin) return true;
    const bool aboveCamera = getRealLocation().y > camera->getCameraLocation().y;
    // The backdrop is drawn on downwards and the sky upwards. A backdrop centred above the camera,
    // or a sky centred at or below it, therefore stays visible whatever the vertical gap.
    const bool extendsToCamera = kind_ == (aboveCamera ? BG_MOUNTAINS_BACK : BG_SKY);
    return !extendsToCamera && gap.y > camera->getCameraSizeHalf().y + margin;
}

bool Background::isFarFromCamera() const {
    const Camera* camera = engine_->getCamera();
    const float gap = std::abs(getRealLocation().x - camera->getCameraLocation().x) - size_.x / 2;
    // With a half view of 15 and a slack of 1 a tile goes beyond 91, while neighbours are added
    // within 16. The wide difference keeps a tile from being made and dropped in turn at the edge.
    // Height plays no part.
    return gap > kRemoveDistance * camera->getCameraSizeHalf().x + slack_;
}

bool Background::isHiddenByToggle() const {
    switch (kind_) {
        case BG_MOUNTAINS_BACK: return DebugMenu::getDebugToggleState(DEBUG_TOGGLE_LR1);
        case BG_MOUNTAINS: return DebugMenu::getDebugToggleState(DEBUG_TOGGLE_LR2);
        case BG_MOUNTAINS_FRONT: return DebugMenu::getDebugToggleState(DEBUG_TOGGLE_LR3);
        case BG_TREE_LINE:
        case BG_TREE_LINE_2: return DebugMenu::getDebugToggleState(DEBUG_TOGGLE_LR4);
        case BG_FRONT_BUSH: return DebugMenu::getDebugToggleState(DEBUG_TOGGLE_LR5);
        // Kinds without a case, such as the sky, have no toggle and always count as shown.
        default: return false;
    }
}

void Background::setVisibleThisAndEffects(bool visible) {
    sprite_->setVisible(visible);
    for (const auto& effect : effects_) effect->setVisibleToSpriteEtc(visible);
}

// A tile keeps its decorations while it waits in the pool.
void Background::createEffectsIfNeeded() {
    // The first test keeps a tile from the pool from being decorated twice. The toggle only
    // prevents new effects; those already made stay.
    if (!effects_.empty() || DebugMenu::getDebugToggleState(DEBUG_TOGGLE_BG_EFFECTS)) return;

    const auto decorate = [this](LevelDecorationType type) {
        addEffect(std::make_unique<LevelDecoration>(engine_, sprite_, type, z_ + 1));
    };
    const Level level = engine_->getCurrentLevel();
    if (level == LEVEL_1 && kind_ == BG_MOUNTAINS_FRONT) decorate(DECORATION_WINDMILL);
    if (level == LEVEL_1 && isTreeLine(kind_)) decorate(DECORATION_BANANA_TREE);
    if (level == LEVEL_4 && kind_ == BG_MOUNTAINS_BACK) decorate(DECORATION_FIREFLIES);
    if (level == LEVEL_2 && isTreeLine(kind_)) {
        addEffect(std::make_unique<WaterFall>(engine_, sprite_, z_ + 1, kind_ == BG_TREE_LINE ? 0 : 1));
    }
}

// The tile owns the effect from here on, and backgroundEngine_ must be set before the call.
void Background::addEffect(std::unique_ptr<Effect> effect) {
    effect->addToBackground(backgroundEngine_);
    effects_.push_back(std::move(effect));
}

}  // namespace aiora
