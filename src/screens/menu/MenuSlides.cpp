/*
 * Builds the nodes that the menu's three carousels show: character slides, pet slides and level
 * cards. Nothing is kept between calls, and lock state, prices and notices are read once while a
 * slide is built, so a later change shows after the slide has been built again. Each builder makes
 * its base node first, then places texts and pictures on it in shares of that node's size.
 */
#include "screens/menu/MenuSlides.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapLabel.h"
#include "model/Character.h"
#include "model/LevelItem.h"
#include "model/Pet.h"
#include "screens/common/Buttons.h"
#include "screens/common/Palette.h"
#include "screens/round/ScoreBar.h"
#include "services/scores/ScoreDataListForGame.h"
#include "ui/Localization.h"
#include "ui/Motion.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"

namespace aiora {

using namespace engine;

namespace {

enum ZOrder { kPictureZ = -1, kCaptionZ = 2 };

constexpr Size kCharacterSlide{370, 512};
// Between a level's name and its trophy, in the card's widths.
constexpr float kNameGap = 0.02f;

void addNotice(Node* slide, float xShare, Vec2 fraction) {
    const auto [w, h] = slide->getContentSize();
    Sprite* notice = PU::addSprite(slide, "notice.png", xShare * w, 0.5f * h, fraction.x, fraction.y);
    // Swells to 1.3 times its width and 1.6 times its height and back, relative to the scale the
    // fitting gave it.
    notice->runAction(act::repeatForever(thereAndBack(act::scaleBy(0.4f, 1.3f, 1.6f))));
}

Node* addLeaderboardButton(Node* card, const LevelCardOptions& options) {
    const auto [w, h] = card->getContentSize();
    const Vec2 fraction = PU::isSmallFont() ? Vec2(0.23f, 0.35f) : Vec2(0.1f, 0.25f);
    return addImageButton(card, "buttons/leaderboards4.png", {0.95f * w, 0.9f * h}, fraction, options.listener,
                          options.leaderboardButtonId);
}

// How far the marks over capitals reach above the label's lines, in its own points.
float reachAboveLines(const BitmapLabel& label) {
    const TextLayout& layout = label.getLayout();
    float top = layout.size.height;
    for (const TextLayout::PlacedGlyph& glyph : layout.glyphs) top = std::max(top, glyph.place.maxY());
    return top - layout.size.height;
}

// The name is centred on the card's top edge, and stops short of the trophy at its right end. Where the screen's
// title hangs over the card above the name, the name comes down until it stands clear below it, marks and all.
void addLevelName(Node* card, const std::string& name, const Node* trophy, const Rect& screenTitle) {
    const auto [w, h] = card->getContentSize();
    const float trophyLeft = trophy->getPositionX() - PU::getW(trophy) / 2;
    // A centred name grows both ways, so it may take twice the free room right of the centre. On a
    // card 500 wide with the trophy's left edge at 450, that is 2 * (450 - 10 - 250) = 380, which
    // is less than the 400 from 0.8 * w and so wins.
    const float width = std::min(0.8f * w, 2 * (trophyLeft - kNameGap * w - w / 2));
    BitmapLabel* label = PU::addLabelCentered(card, name, w / 2, h, width, 0.36f * h, 0.5f, 0.5f, kCaptionZ);
    // An empty rectangle means no title hangs over the card. Otherwise it has to be in the card's
    // own coordinates, as it is compared with the name's.
    if (screenTitle.size.width <= 0) return;

    const float left = w / 2 - PU::getW(label) / 2;
    // A name that starts clear to the right of the title stays on the edge, so a short name may
    // stay where a long one has to come down.
    if (left >= screenTitle.maxX() + kNameGap * w) return;
    const float inkOverCentre = label->getScale() * (label->getContentSize().height / 2 + reachAboveLines(*label));
    // On a card 300 high, with the title's bottom at 290, a gap of 6 and 13 of ink above the
    // centre, the name's centre goes to 271; min() keeps it from rising above the edge.
    label->setPositionY(std::min(h, screenTitle.minY() - kNameGap * h - inkOverCentre));
}

void createScoreBar(Node* card, const LevelItem& level) {
    const auto [w, h] = card->getContentSize();
    const auto friends = ScoreDataListForGame::createScoreDataListOfFriends(level.getLevelId());
    // A locked level still gets its bar, but without heart, own marker and level icon.
    const ScoreBar::Options options{.showHeart = level.isUnlocked(),
                                    .maximumRatio = 1.05f,
                                    .grow = false,
                                    .showCounter = false,
                                    .showOwnMarker = level.isUnlocked(),
                                    .showLevelIcon = level.isUnlocked()};
    ScoreBar* bar = ScoreBar::create(*friends, level.getHighscore(), level.getLevelId(), w, 0.8f * h, options);
    card->addChild(bar)->setPosition(w / 2, 0);
    bar->addHighScoreReachedText();
}

}  // namespace

Node* createCharacterSlide(const Character& character) {
    const auto [w, h] = kCharacterSlide;
    Node* slide = PU::addNode(nullptr, 0, 0, w, h);
    Sprite* picture = slide->addChild(Sprite::create(character.getBuyTexture()), kPictureZ);
    picture->setPosition(w / 2, h / 2);
    picture->setScale(character.getMenuScaleY());

    const auto addCaption = [slide](const std::string& text, float xShare, float yShare) {
        const auto [width, height] = kCharacterSlide;
        PU::addLabel(slide, text, xShare * width, yShare * height, 0.8f * width, 0.15f * height, 0.5f, 0, kCaptionZ);
    };
    addCaption(character.getBuyName(), 0.5f, 0.02f);
    if (character.isUnlocked()) return slide;
    // A kids mode character shows the mode's caption in place of a price, and choicePlayPressed()
    // does not offer it for sale.
    if (character.isKidsModeCharacter()) {
        addCaption(Localization::getStr("consumable_kidsmode"), 0.5f, 0.17f);
    } else {
        addCaption(PU::coinString(character.getPrice()), 0.505f, 0.15f);
    }
    return slide;
}

Node* createPetSlide(const Pet& pet, bool petsLocked, bool pointedOut) {
    Sprite* slide = Sprite::create(pet.getBuyTexture());
    const auto addCaption = [slide](const std::string& text, Vec2 fraction, float anchorY) {
        const auto [w, h] = slide->getContentSize();
        PU::addLabel(slide, text, w / 2, 0, fraction.x * w, fraction.y * h, 0.5f, anchorY, kCaptionZ);
    };
    constexpr Vec2 kCaption{0.8f, 0.22f};
    if (petsLocked) {
        slide->setOpacity(128);
        slide->setColor(kLockedGrey);
        addCaption(Localization::getStr("lockeditem"), kCaption, 0);
    } else {
        // Both texts are placed at the slide's bottom edge: anchor 0 lets the name grow up from
        // it, anchor 1 hangs the price below it.
        addCaption(pet.getBuyName(), PU::isSmallFont() ? Vec2(1, 0.28f) : kCaption, 0);
        if (!pet.isUnlocked()) addCaption(PU::coinString(pet.getPrice()), kCaption, 1);
    }
    if (pointedOut) addNotice(slide, 0.12f, {0.18f, 0.7f});
    return slide;
}

Node* createLevelCard(const LevelItem& level, const LevelCardOptions& options) {
    Sprite* card = Sprite::create(fmt::format("level{}/level_menu.jpg", static_cast<int>(level.getLevelId())));
    const auto [w, h] = card->getContentSize();
    // Placed first, because the name's width is measured from the trophy's left edge.
    const Node* trophy = addLeaderboardButton(card, options);
    addLevelName(card, level.getName(), trophy, options.screenTitle);
    // In kids mode levelPlayPressed() starts the selected level without checking its lock, so none
    // is drawn.
    if (!options.kidsMode && !level.isUnlocked()) {
        rockForever(PU::addSprite(card, "lock.png", 0.1f * w, 0.7f * h, 0.4f, 0.6f, 0.65f, 0.8f), -20);
    }
    if (!options.kidsMode) createScoreBar(card, level);
    if (options.pointedOut) addNotice(card, 0.1f, {0.1f, 0.5f});
    return card;
}

}  // namespace aiora
