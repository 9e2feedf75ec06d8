/*
 * Throws a falling player back up once, then watches over the climb. tryToSavePlayer sets the
 * first velocity and starts a countdown of 120 updates; update runs it down and may kick the torso
 * again on the way. While boostSteps_ is above zero the rescue is running, and at zero with used_
 * set the bag is finished. init must come before update and tryToSavePlayer, as both use the
 * sprite it creates.
 */
#include "game/player/AirBag.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "app/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/player/Player.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "model/ConsumableItem.h"
#include "model/SettingsPlayer.h"
#include "model/ShopItem.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kRescueSteps = 120;
constexpr int kLeastTutorialLevel = 2;
constexpr float kSafeHeight = 15;

// By the upgrade's level. Only the torso is thrown, and it has the limbs to lift.
constexpr std::array kRescueVelocities{Vec2(10, 117), Vec2(35, 152),  Vec2(60, 187),
                                       Vec2(95, 222), Vec2(140, 257), Vec2(195, 292)};

// The lower the torso, the faster it must be going to be left alone.
struct Danger {
    float speed, height;
};
// A row applies when speed and height are both under its figures. At 3 m the first two rows drop
// out, so a vertical speed under 17 earns a kick; at 0.5 m anything under 40 does.
constexpr std::array kDangers{Danger{40, 1}, Danger{30, 2}, Danger{17, 4}, Danger{10, 5}};

int upgradeLevel(const GameEngine& engine) {
    const SettingsPlayer* progress = engine.getSettings()->getSettingsPlayer();
    const int level = progress->getConsumableItem(CONSUMABLE_AIRBAG)->getMatchingShopItem()->getItemLevel();
    // The tutorial lends at least level 2, and the upper clamp keeps the index inside the table of
    // velocities.
    const int least = engine.isTutorialModeOn() ? kLeastTutorialLevel : 0;
    return std::clamp(level, least, static_cast<int>(kRescueVelocities.size()) - 1);
}

float throwFactor(float weightMultiplier) {
    if (weightMultiplier >= 1) return weightMultiplier;
    // A multiplier of 0.75 gives a lightness of 0.4375 and a factor of about 0.91; for 0.5 the
    // result of 0.81 is raised to 0.9.
    const float lightness = 1 - weightMultiplier * weightMultiplier;
    return std::clamp((lightness * lightness * 1.1f + 1) * weightMultiplier, 0.9f, 1.1f);
}

}  // namespace

AirBag::AirBag(GameEngine* engine, Player* player) : engine_(engine), player_(player), level_(upgradeLevel(*engine)) {}

AirBag::~AirBag() {
    if (sprite_) sprite_->removeFromParent();
}

bool AirBag::needsToBeUsed(const Player* player, bool force) {
    const float threshold = (player->getAirBag() ? 4.0f : 2.0f) * std::max(player->getHeightRatio(), 1.0f);
    const b2Vec2 torso = player->getPosition();
    return player->isLaunched() && (torso.y < threshold || force) && player->getVelocity().y < 0 &&
           !player->hasActiveRocket() && torso.x >= 10;
}

void AirBag::init(b2Vec2 position, b2Vec2 halfSize, const std::string& picture, int z) {
    const Camera& camera = *engine_->getCamera();
    anchor_ = position;
    sprite_ = Sprite::create(picture);
    const Vec2 shown = camera.transformScale(2 * halfSize);
    sprite_->setScale(shown.x / sprite_->getContentSize().width, shown.y / sprite_->getContentSize().height);
    sprite_->setPosition(camera.transform(anchor_));
    engine_->addChildNode(sprite_, z);
}

bool AirBag::tryToSavePlayer() {
    // A second call cannot restart the bag; it only tells whether the first rescue is still
    // running.
    if (used_) return isBuffingPlayer();
    player_->destroyRopeOnUpdate();
    boostSteps_ = kRescueSteps;
    used_ = true;
    applyAirBag();
    sprite_->runAction(act::scaleTo(1, 30));
    return true;
}

void AirBag::applyAirBag() {
    // Limbs that kept their fall would drag the torso down through the joints, so all bodies are
    // stopped before the torso alone is thrown.
    player_->setVelocityToBodyAndLimbs({0, 0});
    player_->setVelocityAngularToBodyAndLimbs(0);
    const Vec2 velocity = kRescueVelocities[level_] * throwFactor(player_->getCharactersConstantWeightMultiplier());
    rescueVelocity_ = {velocity.x, velocity.y};
    player_->getBody()->SetLinearVelocity(rescueVelocity_);
}

void AirBag::update(float /*dt*/) {
    if (!used_) anchor_ = player_->getPosition();
    if (boostSteps_ > 0) --boostSteps_;

    // A faint shimmer in the air, which turns solid as the water nears.
    if (++pulse_ > 89) pulse_ = -90;
    sprite_->setPosition(engine_->getCamera()->transform(anchor_));
    // At 5 m the first term is 155, and from 12.75 m up it is zero; the pulse adds 0 to 30.
    sprite_->setOpacity(std::max(0.0f, 255 - anchor_.y * 20) + static_cast<float>(std::abs(pulse_ / 3)));

    makeSurePlayerGetsUpIfBoosting();
}

void AirBag::makeSurePlayerGetsUpIfBoosting() {
    if (boostSteps_ <= 5) return;
    const float speed = std::abs(player_->getVelocity().y);
    const float height = player_->getPosition().y;
    const auto applies = [&](Danger danger) { return speed < danger.speed && height < danger.height; };

    // A rope ends the rescue only from its 21st update on, when the count has fallen to 99.
    const bool swingingAgain = player_->isRopeConnectedToTarget() && boostSteps_ < 100;
    if (swingingAgain || height > kSafeHeight) {
        boostSteps_ = 0;
    } else if (std::ranges::any_of(kDangers, applies)) {
        kick(kickCountA_);
    } else if (boostSteps_ > 110 && applies({10, kSafeHeight})) {
        kick(kickCountB_);
    } else if (applies({6, kSafeHeight})) {
        kick(kickCountC_);
    }
}

// Each kick of a kind is a little harder than the last.
void AirBag::kick(int& count) {
    // The shares run 0.2, 0.22, 0.24 and so on, reaching 1.3 at the 56th kick of a kind. The
    // sideways speed is kept.
    const float share = std::clamp(static_cast<float>(count++) * 0.02f + 0.2f, 0.2f, 1.3f);
    player_->getBody()->SetLinearVelocity({player_->getVelocity().x, rescueVelocity_.y * share});
}

}  // namespace aiora
