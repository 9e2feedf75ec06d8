/*
 * Fills the game-over panel with the results of the round. updateContent throws away the previous
 * content layer, reads score and coins from the scene and its engine, and lays out a new layer in
 * rows from the top down. The helpers hang their labels on content_, so they can run only once
 * that layer exists.
 */
#include <algorithm>
#include <array>

#include "app/Settings.h"
#include "engine/actions/Actions.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "screens/common/Backdrop.h"
#include "screens/common/Palette.h"
#include "screens/round/GameOverQuellara.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "ui/Localization.h"
#include "ui/Motion.h"
#include "ui/PU.h"

namespace aiora {

using namespace engine;

void GameOverQuellara::updateContent() {
    removeContent();
    content_ = addChild(Layer::create());
    content_->setContentSize(getContentSize());
    addBackdrop(content_, "gameoverbg.png", 100);
    adsEnabled_ = settings_->isAdsEnabled();
    touchBeganTime_ = 0;
    shownTime_ = 0;

    const GameEngine* round = scene_->getGameEngine();
    const int multiplier = round->getTaskMultiplier() * round->getLevelMultiplier();
    // The score is divided by both multipliers to get the distance back: 1800 with multipliers 3
    // and 2 gives 300. The cast drops any fraction.
    const int distance = static_cast<int>(static_cast<float>(scene_->getScorePrev()) / multiplier);
    const int coins = round->getCollectedCoins();

    const auto [w, h] = getContentSize();
    // Outside kids mode and without ads, the three rows stand at 0.85, 0.74 and 0.63 of the
    // height.
    const float rowHeight = (kidsMode_ ? 0.16f : 0.11f) * h;
    const float top = (adsEnabled_ ? 0.92f : 0.85f) * h;
    PU::addLabelCentered(content_, Localization::getStrReplace("distancetraveled", "%d", std::to_string(distance)),
                         w / 2, top, w / 2, rowHeight);
    addScoreRow(top - rowHeight, rowHeight, distance, multiplier);

    std::string coinsText = Localization::getStrReplace("total2x", "%d", std::to_string(coins));
    // Whole coins only: a total of 7 gives 3 here.
    Localization::replaceAllInPlace(coinsText, "%o", std::to_string(coins / 2));
    PU::addLabelCentered(content_, coinsText, w / 2, top - 2 * rowHeight, 0.7f * w, rowHeight);

    addTapHint();
    updateFriendsPanel();
    if (settings_->isLoggedToFabo()) settings_->getFacebookInterface()->fetchFriendScoresQuery();
}

void GameOverQuellara::removeContent() {
    removeChild(content_);
    content_ = leftHalf_ = rightHalf_ = nullptr;
}

// One sentence in three labels, because the multiplier in its middle has a colour of its own.
void GameOverQuellara::addScoreRow(float y, float height, int distance, int multiplier) {
    const float w = getContentSize().width;
    const auto addPiece = [&](const std::string& text) -> Node* {
        return PU::addLabel(content_, text, 0, y, 0.7f * w, height, 0, 0.5f);
    };
    const std::array pieces{addPiece(Localization::getStr("score") + std::to_string(distance)),
                            addPiece(Localization::getStrReplace("scoremultiplied", "%d", std::to_string(multiplier))),
                            addPiece(" = " + std::to_string(scene_->getScorePrev()))};
    pieces[1]->setColor(kHighlightYellow);

    // The pieces need one common scale to read as one sentence. With w at 480 and 912 points
    // unscaled, 0.95 * 480 / 912 gives 0.5, which is used if the first label's own scale is
    // larger. The row then starts at (480 - 456) / 2 = 12, and each piece begins where the last
    // one ended.
    float unscaledWidth = 0;
    for (const Node* piece : pieces) unscaledWidth += piece->getContentSize().width;
    const float scale = std::min(pieces[0]->getScale(), 0.95f * w / unscaledWidth);

    float x = (w - scale * unscaledWidth) / 2;
    for (Node* piece : pieces) {
        piece->setScale(scale);
        piece->setPositionX(x);
        x += PU::getW(piece);
    }
}

void GameOverQuellara::addTapHint() {
    const auto [w, h] = getContentSize();
    Node* hint = PU::addLabel(content_, Localization::getStr("taptocontinue"), w / 2, 0.012f * h, 0.6f * w, 0.1f * h,
                              0.5f, 0, 5);
    // One cycle takes three seconds, and the hint dims to 70 without vanishing.
    hint->runAction(act::repeatForever(act::sequence({smooth(act::fadeTo(1.5f, 70)), smooth(act::fadeTo(1.5f, 255))})));
}

}  // namespace aiora
