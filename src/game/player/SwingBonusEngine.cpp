/*
 * Turns time in the air and rotation of the body into coins and notices on the screen.
 * playerStartsFlying() resets the counters of a flight and playerStartsHanging() ends it; between
 * them update() tests the clock and the angle and pays through the round's addCoin(). One timer
 * takes the air notice down, while the flip notice ends through its own actions.
 */
#include "game/player/SwingBonusEngine.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/text/BitmapLabel.h"
#include "game/player/Player.h"
#include "game/round/Camera.h"
#include "game/round/GameEngine.h"
#include "ui/Localization.h"
#include "ui/PU.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kLabelZ = 100;
constexpr float kLabelSeconds = 1.5f;

// Steps fall due at 3.0, 3.6, 4.2 seconds and so on, since the gap is multiplied by the steps
// already counted.
constexpr float kFirstAirStep = 3;
constexpr float kAirStepGap = 0.6f;
constexpr int kMostAirCoins = 1000;

struct FlipReward {
    std::string name;
    int coins;
    float labelScale;
};

// Each flip is paid as it happens, so a flight with three has earned 1 + 3 + 5 = 9 before the
// level multiplier. The default case gives 5 for the fourth flip and 10 for the fifth.
FlipReward flipReward(int flips) {
    switch (flips) {
        case 1: return {Localization::getStr("flip"), 1, 0.015f};
        case 2: return {Localization::getStr("doubleflip"), 3, 0.017f};
        case 3: return {Localization::getStr("tripleflip"), 5, 0.019f};
        default: return {fmt::format("{}x {}", flips, Localization::getStr("flip")), 5 * flips - 15, 0.022f};
    }
}

}  // namespace

SwingBonusEngine::SwingBonusEngine(GameEngine* engine, Player* player)
    : engine_(engine), player_(player), textScale_(PU::isSmallFont() ? 2.2f : 1) {
    const float scale = engine_->getCamera()->getScale() * textScale_;
    const Size screen = engine_->getCamera()->getScreenSize();

    Vec2 position(0.825f * screen.width, 0.35f * screen.height);
    for (auto& label : airLabels_) {
        label = BitmapLabel::create(Localization::getStr("airbonus"), PU::getDefaultFont());
        label->setScale(scale * 0.03f * 0.7f);
        label->setPosition(position);
        label->setRotation(-20);
        label->setOpacity(0);
        position += {0.03f * screen.width, -0.1f * screen.height};
    }

    flipLabel_ = BitmapLabel::create("", PU::getDefaultFont());
    flipLabel_->setPosition(0.25f * screen.width, 0.65f * screen.height);
    flipLabel_->setVisible(false);
    engine_->addChildNode(flipLabel_, kLabelZ);
}

// Integer division: level values 1 and 2 give 1, 3 and 4 give 2.
int SwingBonusEngine::getLevelMultiplier() const {
    return (engine_->getCurrentLevel() + 1) / 2;
}

void SwingBonusEngine::playerStartsFlying() {
    if (!player_->isAlive()) return;
    // Takes down what the previous flight left. At 1.5 seconds it runs out before the first air
    // step at 3, so it cannot remove the new notice.
    labelTimer_ = kLabelSeconds;
    inAir_ = true;
    airTime_ = 0;
    airSteps_ = 0;
    flips_ = 0;
    takeoffAngle_ = player_->getBody()->GetAngle();
}

void SwingBonusEngine::playerStartsHanging() {
    inAir_ = false;
    labelTimer_ = kLabelSeconds;
}

void SwingBonusEngine::update(float dt) {
    // Runs before the return below, because the notice has to go after the flight has ended too.
    updateLabelTimer(dt);
    if (!inAir_ || engine_->isTutorialModeOn()) return;
    countAirTime(dt);
    countFlips();
}

void SwingBonusEngine::updateLabelTimer(float dt) {
    if (labelTimer_ <= 0) return;
    labelTimer_ -= dt;
    if (labelTimer_ > 0) return;
    removeAirLabels();
}

void SwingBonusEngine::removeAirLabels() {
    for (const auto& label : airLabels_) {
        label->setOpacity(0);
        label->removeFromParent();
    }
}

void SwingBonusEngine::countAirTime(float dt) {
    airTime_ += dt;
    if (airTime_ < kFirstAirStep + kAirStepGap * static_cast<float>(airSteps_)) return;
    ++airSteps_;
    // The amount is written first, so that the second label never appears with the text it was
    // created with.
    updateAirBonus();
    if (airSteps_ == 1) initAndShowAirBonus();
}

void SwingBonusEngine::updateAirBonus() {
    const int total = airSteps_ * getLevelMultiplier();
    // Past the limit neither text nor coins change: with a multiplier of 3 the last step paid is
    // number 333, at 999.
    if (total > kMostAirCoins) return;
    airLabels_[1]->setString(fmt::format("+ {} {}", total, PU::coinChar()));
    engine_->addCoin(getLevelMultiplier(), COIN_SOURCE_AIR_TIME);
}

void SwingBonusEngine::initAndShowAirBonus() {
    for (const auto& label : airLabels_) {
        engine_->addChildNode(label, kLabelZ);
        label->runAction(act::fadeIn(0.2f));
    }
    player_->playSwingBonusSound();
}

// Only whole radians count, so a flip is paid a little after the turn is complete, when it has been seen.
void SwingBonusEngine::countFlips() {
    // Box2D does not wrap a body's angle, so this is the net rotation in either direction. The
    // first flip counts at 7 radians instead of 6.28, the second at 13 instead of 12.57.
    const float turned = std::floor(std::abs(player_->getBody()->GetAngle() - takeoffAngle_));
    if (static_cast<int>(turned / (2 * kPi)) <= flips_) return;
    ++flips_;
    ++totalFlips_;
    engine_->setFlipAmountForAchievement(flips_);
    showFlipEffect();
}

void SwingBonusEngine::hideNotices() {
    flipLabel_->stopAllActions();
    flipLabel_->setVisible(false);
    labelTimer_ = -1;
    removeAirLabels();
}

void SwingBonusEngine::showFlipEffect() {
    const FlipReward reward = flipReward(flips_);
    const int coins = reward.coins * getLevelMultiplier();
    const float cameraScale = engine_->getCamera()->getScale();

    // The fade and delayed hide of an earlier flip would otherwise act on this notice too, and the
    // opacity and scale they changed are set anew.
    flipLabel_->stopAllActions();
    flipLabel_->setOpacity(255);
    flipLabel_->setVisible(true);
    flipLabel_->setString(fmt::format("{} +{} {}", reward.name, coins, PU::coinChar()));
    flipLabel_->setScale(cameraScale * reward.labelScale * textScale_);
    flipLabel_->runAction(act::fadeOut(kLabelSeconds));
    flipLabel_->runAction(act::scaleBy(kLabelSeconds, cameraScale * 0.05f));
    flipLabel_->runAction(act::sequence({act::delay(kLabelSeconds), act::hide()}));

    engine_->addCoin(coins, COIN_SOURCE_FLIP);
}

}  // namespace aiora
