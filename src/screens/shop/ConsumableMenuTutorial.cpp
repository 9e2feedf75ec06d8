/*
 * Runs the shop's boost tutorial as pieces that each leave the screen waiting for a press. A first
 * dialog hands out the coins, then a grey overlay with one open hole points at the boost's toggle,
 * and a second overlay points at the play button. Both overlays come from the same builder, which
 * replaces tutorialOverlay_, so the guide with its speech balloon has to be added after it.
 * Presses go back to the menu under the tutorial's own button ids.
 */
#include "app/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "model/ConsumableItem.h"
#include "model/SettingsPlayer.h"
#include "screens/common/Buttons.h"
#include "screens/shop/ConsumableMenu.h"
#include "screens/shop/ShopMenu.h"
#include "ui/Localization.h"
#include "ui/Motion.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"
#include "ui/PlomDialog.h"

namespace aiora {

using namespace engine;

namespace {

// The price of the start boost that the tutorial has the player switch on.
constexpr int kTutorialCoins = 200;
// Added to the target's whole size, not to each side: a target 200 wide gets a hole 210 wide, 5
// more on either side.
constexpr float kHoleMargin = 0.05f;
// How many times smaller the small font is; unscaled, it could not be read.
constexpr float kSmallFontBoost = 2.5f;
constexpr char kGuidePicture[] = "characters/character_poseidon_big.png";

// Inside the overlay the balloon has to lie over the guide's picture and under its own text, and
// the arrow over all three.
constexpr int kGuideZ = 50;
constexpr int kBalloonZ = 99;
constexpr int kTextZ = 100;
constexpr int kArrowZ = 1000;
constexpr int kTopZ = 10000;

// The left and right pieces take the full height, and those above and below are just as wide as
// the hole. No two overlap, since doubled shade would show as a darker patch. With an overlay 1000
// wide and a hole from 800 to 1050, the right piece would be -50 wide and is skipped.
void addShadeAround(Node* overlay, const Rect& hole) {
    const auto [w, h] = overlay->getContentSize();
    for (const Rect& piece : {Rect(0, 0, hole.minX(), h), Rect(hole.maxX(), 0, w - hole.maxX(), h),
                              Rect(hole.minX(), hole.maxY(), hole.size.width, h - hole.maxY()),
                              Rect(hole.minX(), 0, hole.size.width, hole.minY())}) {
        // The hole over the play button reaches past the screen's edges.
        if (piece.size.width <= 0 || piece.size.height <= 0) continue;
        Sprite* shade = PU::addSpriteMaxSizeNoAspect(overlay, "scorebg.png", piece.minX(), piece.minY(),
                                                     piece.size.width, piece.size.height, 0, 0);
        shade->setColor({100, 100, 100});
        shade->setOpacity(200);
    }
}

void addArrow(Node* overlay, const Rect& hole) {
    Sprite* arrow = overlay->addChild(PU::createScaledSprite("tutorial_arrow.png", overlay, 0.2f, 0.1f), kArrowZ);
    const float width = PU::getW(arrow);
    // The arrow swings towards the hole from its left: at a width of 100, its position goes from
    // 80 to 50 before the hole's edge. The move is relative, so it has to be undone before each
    // repeat, or the arrow would wander off.
    arrow->setPosition(hole.minX() - 0.8f * width, hole.centre().y);
    arrow->runAction(act::repeatForever(thereAndBack(smooth(act::moveBy(0.6f, {0.3f * width, 0})))));
}

void addGuide(Node* overlay, std::string_view textKey) {
    const auto [w, h] = overlay->getContentSize();
    PU::addSprite(overlay, kGuidePicture, 0.11f * w, 0.33f * h, 0.2f, 0.6f, 0.5f, 0.5f, kGuideZ);

    const Vec2 at{0.55f * w, 0.7f * h};
    Node* text = PU::addLabelMultiline(overlay, Localization::getStr(textKey), at.x, at.y, 0.8f * w, 0.4f * h, 0.5f,
                                       0.5f, kTextZ);
    // The scale follows the overlay's width: 0.5 at a width of 1000, or 1.25 with the small font.
    // It must be set before the balloon is made, because the balloon takes its size from the text.
    text->setScale(w / 2000 * (PU::isSmallFont() ? kSmallFontBoost : 1));
    Sprite* balloon = PU::addSpriteMaxSizeNoAspect(overlay, "speechballoon.png", at.x, at.y, PU::getW(text) + 0.06f * w,
                                                   PU::getH(text) + 0.06f * w, 0.5f, 0.5f, kBalloonZ);
    balloon->setOpacity(180);
}

}  // namespace

void ConsumableMenu::createTutorialDialogIfNeeded() {
    // A player who cannot yet pay for the boost still gets the tutorial from the second played
    // game on.
    const bool ready = player_->getCoinsNew() >= kTutorialCoins || player_->getSettings()->getPlayedGamesAmount() > 1;
    if (player_->getShopTutorialsShown() == 0 && ready) {
        createTutorialDialogForBoosts();
    } else {
        showFirstUnseenUnlock();
    }
}

void ConsumableMenu::createTutorialDialogForBoosts() {
    // Switched off first, so that the highlighted toggle has something to switch on.
    player_->getConsumableItem(CONSUMABLE_START_BOOST)->setEnabledState(false);
    // No flush of its own: the counter reaches the disk together with the coins.
    player_->incrementAmountOfShopTutorialShown(false);
    player_->modifyCoinsAndSave(kTutorialCoins);

    PlomDialog* dialog = showDialog({0.8f, 0.8f}, "   " + Localization::getStr("shoptutorialtopic") + "   ",
                                    Localization::getStr("shoptutorialtext"));
    Sprite* guide = Sprite::create(kGuidePicture);
    dialog->setThumb(guide, false);
    guide->setPositionY(guide->getPositionY() - 0.1f * PU::getH(guide));
    dialog->addTextButton(Localization::getStr("ok"), kTutorialOk);
}

void ConsumableMenu::createTutorialForBoosts_HighlightBoost() {
    createGreyAreaThatDisablesOtherButtons(boosts_[CONSUMABLE_START_BOOST].toggle, kHoleMargin, kTutorialBoostHole);
    addGuide(tutorialOverlay_, "shoptutorialtext2");
}

void ConsumableMenu::createTutorialAfterBoostEnabled() {
    createGreyAreaThatDisablesOtherButtons(shop_->getPlayButton(), kHoleMargin, kTutorialPlayHole);
    addGuide(tutorialOverlay_, "shoptutorialtext3");
}

// The button over the whole layer takes the presses beside the hole and reports them as
// kTutorialOverlay. The one in the hole lies above it and reports holeId, so the target itself is
// not pressed and the listener has to act for it.
void ConsumableMenu::createGreyAreaThatDisablesOtherButtons(const Node* target, float margin, ButtonId holeId) {
    layer_->removeChild(tutorialOverlay_);
    const auto [w, h] = layer_->getContentSize();
    tutorialOverlay_ = layer_->addChild(PU::addNode(nullptr, 0, 0, w, h, 0, 0), kTopZ);
    addNodeButton(tutorialOverlay_, PU::addNode(nullptr, 0, 0, w, h), {w / 2, h / 2}, this, kTutorialOverlay);

    const Size size = PU::getSizeInPixels(target) * (1 + margin);
    // Takes the target's position as its middle, in the layer's own coordinates. A target with
    // another anchor, or inside a shifted parent, would get its hole in the wrong place.
    const Rect hole(target->getPosition() - Vec2{size.width, size.height} / 2, size);
    addShadeAround(tutorialOverlay_, hole);
    addNodeButton(tutorialOverlay_, PU::addNode(nullptr, 0, 0, 0.9f * size.width, 0.9f * size.height), hole.centre(),
                  this, holeId, kTopZ);
    addArrow(tutorialOverlay_, hole);
}

}  // namespace aiora
