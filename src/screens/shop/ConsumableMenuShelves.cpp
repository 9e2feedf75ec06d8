#include <algorithm>
#include <sstream>
#include <string>

#include "app/Settings.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/BitmapLabel.h"
#include "model/ConsumableItem.h"
#include "model/SettingsPlayer.h"
#include "model/ShopItem.h"
#include "screens/common/Buttons.h"
#include "screens/common/Palette.h"
#include "screens/shop/ConsumableMenu.h"
#include "screens/shop/LifeTimer.h"
#include "screens/shop/ShopMenu.h"
#include "ui/Localization.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kShelfButtonZ = 5;
constexpr int kLockedInfoZ = 6;
constexpr int kLockedChainsZ = 1;
constexpr int kUpgradeButtonZ = 8;
constexpr int kTitleZ = 40;
// Between the title and the boxes beside it, in the shop's widths.
constexpr float kTitleGap = 0.015f;

// In fractions of the shop's size.
struct Shelf {
    float y;
    float pitch;
    float gap;
    Vec2 fit;
};

constexpr Shelf kBoostShelf{0.3f, 0.2121f, 0.03f, {0.21f, 0.28f}};
constexpr Shelf kUpgradeShelf{0.7f, 0.22f, 0.04f, {0.22f, 0.33f}};
constexpr float kTabletGap = 0.01f;
// The dark band at the top of a boost's tile, inside its rim, in the tile picture's 256 units.
constexpr Rect kNameBand{16, 198, 224, 44};
// A line of the font is taller than its letters: fitted into this much more than the band, the letters fill it.
constexpr float kNameLineOverBand = 1.25f;
// A little under the band, clear of its name.
constexpr float kPriceY = 168;
// Where a locked tile or switch tells why, in the tile picture's 256 units.
constexpr Rect kLockedTextBox{23, 23, 210, 210};
// A locked switch's heading is chained and a padlock hangs below its text: a reason broken into lines goes between.
constexpr Rect kBetweenChainAndLock{23, 74, 210, 122};
// Nearly as tall as a line of "Locked / Reach level 2" stands in that box (43). A longer reason breaks into more
// lines rather than shrink below it, since grey on grey is read at that size or not at all.
constexpr float kLockedLeastLine = 40;
// How finely the lines of a broken reason are evened out.
constexpr float kLineStep = 2;

bool isTablet() {
    return Settings::getSettingsSingleton()->isIpadOrSimilarResolution();
}

// `position` counts places from the middle of the shelf. On a wide screen the buttons are narrower than the shelf's
// pitch, and close ranks. The button gets an empty label node, measured in the pixels of its picture.
void putOnShelf(Node* layer, PlomButton* button, const Shelf& shelf, float position) {
    const auto [w, h] = layer->getContentSize();
    const Size picture = button->getContentSize();
    PU::scaleNode(layer, button, shelf.fit.x, shelf.fit.y);

    const float gap = (isTablet() ? kTabletGap : shelf.gap) * w;
    const float step = std::min(shelf.pitch * w, PU::getW(button)) + gap;
    button->setPosition(w / 2 + position * step, shelf.y * h);
    button->setTouchPaddings(0, 0, 0, -picture.height / 5);
    button->setLabel(PU::addNode(nullptr, 0, 0, picture.width, picture.height));
    layer->addChild(button, kShelfButtonZ);
}

// The shown width of the longest word: no wrap is narrower, since a word is never cut.
float longestWordWidth(const BitmapLabel& label) {
    float longest = 0;
    std::istringstream words(label.getString());
    for (std::string word; words >> word;) {
        longest = std::max(longest, BitmapLabel::create(word, PU::getDefaultFont())->getContentSize().width);
    }
    return longest * label.getScaleX();
}

// The narrowest wrap that keeps the text to as many lines as the widest, so that a broken line does not leave one
// word alone under it.
void evenOutLines(BitmapLabel& label, float width) {
    const int lines = label.getLayout().lines;
    const float least = longestWordWidth(label);
    for (float narrower = width - kLineStep; narrower >= least; narrower -= kLineStep) {
        label.setWidth(narrower);
        if (label.getLayout().lines != lines) break;
        width = narrower;
    }
    label.setWidth(width);
}

BitmapLabel* addLockedText(Node* face, const std::string& text, const Rect& roomWhenBroken) {
    const Rect& box = kLockedTextBox;
    BitmapLabel* label = PU::addLabelCentered(face, text, box.centre().x, box.centre().y, box.size.width,
                                              box.size.height, 0.5f, 0.5f, 1);
    const BitmapFont* font = label->getFont();
    const float least = font ? kLockedLeastLine / static_cast<float>(font->getLineHeight()) : 0;
    if (label->getScale() >= least) return label;

    const Rect& room = roomWhenBroken;
    label->setScale(least);
    label->setWidth(room.size.width);
    evenOutLines(*label, room.size.width);
    // A single word too long for the room, or more lines than it holds, still has to fit.
    if (PU::getW(label) > room.size.width || PU::getH(label) > room.size.height) {
        PU::scaleNodeMaxSize(label, room.size.width, room.size.height);
    }
    label->setPosition(room.centre());
    return label;
}

void showAsLocked(PlomButton* button, Node* picture, int pictureOpacity, const std::string& reason,
                  const Rect& roomWhenBroken) {
    button->setEnabled(false);
    button->getBgNode()->setColor(kLockedGrey);
    picture->setColor(kLockedGrey);
    picture->setOpacity(pictureOpacity);
    const std::string text = Localization::getStr("lockeditem") + "\n" + reason;
    addLockedText(button->getLabel(), text, roomWhenBroken)->setColor({180, 180, 180});
}

Sprite* addBoostPicture(PlomButton* toggle, const ConsumableItem* boost, float fw, float fh) {
    return PU::addSprite(toggle, boost->getTexture(), 0, -0.1f * toggle->getContentSize().height, fw, fh);
}

const std::string& upgradeButtonText(const ConsumableItem* boost) {
    return Localization::getStr(boost->getMatchingShopItem()->isAtMaxLevel() ? "maximumamount" : "boostinfo");
}

std::string tileTopText(const ShopItem* item) {
    switch (item->getType()) {
        case SHOPITEM_ROCKET_UPGRADES: return Localization::getStr("shopitemrocketupgradesshort");
        case SHOPITEM_DOUBLE_COINS: return Localization::getStr(item->getXmlNameKey());
        default: return item->getCurrentAmountInfoStr();
    }
}

// The shown width of a label's words, without the spaces around them.
float wordsWidth(const BitmapLabel& label) {
    const std::string& text = label.getString();
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return 0;
    const std::string words = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    return BitmapLabel::create(words, PU::getDefaultFont())->getContentSize().width * label.getScaleX();
}

void pulse(Node* button, float scale) {
    PU::throbbingAnimOnceAbsoluteScale(button, scale, 1.2f * scale, 0.5f);
}

}  // namespace

void ConsumableMenu::addTitles() {
    const auto [w, h] = layer_->getContentSize();
    const Node* boosts = PU::addLabel(layer_, Localization::getStr("consumabletitle"), w / 2, 0.49f * h,
                                      (isTablet() ? 0.4f : 0.5f) * w, 0.1f * h, 0.5f, 0.5f, kTitleZ);
    PlomButton* info =
        addImageButton(layer_, "buttons/button_info.png", boosts->getPosition(), {0.1f, 0.08f}, this, kBoostsInfo);
    info->setPositionX(PU::getPosOfRightEdge(boosts) + 0.6f * PU::getW(info));

    // The title's text is padded with spaces that keep a short one small. A long one could still reach the lives and
    // messages boxes at the top left, so its words are kept clear of them.
    BitmapLabel* upgrades = PU::addLabel(layer_, Localization::getStr("shoptitle"), w / 2, 0,
                                         (isTablet() ? 0.45f : 0.52f) * w, 0.12f * h, 0.5f, 0.5f, kTitleZ);
    const float room = 2 * (0.5f - LifeTimer::reachShare() - kTitleGap) * w;
    const float words = wordsWidth(*upgrades);
    if (words > room) upgrades->setScale(upgrades->getScale() * room / words);
    upgrades->setPositionY(h - 0.6f * PU::getH(upgrades));
}

void ConsumableMenu::createToggleButton(ConsumableItemType type, float position) {
    const bool locked = player_->getConsumableItem(type)->isLocked();
    PlomButton* toggle = PlomButton::create("shopmenu/shop_button_off.png", locked ? "" : "shopmenu/shop_button_on.png",
                                            0, 0, this, kFirstToggle + static_cast<int>(type));
    toggle->setSelectedScale(1);
    toggle->setToggleButton(!locked);
    putOnShelf(layer_, toggle, kBoostShelf, position);
    boosts_[type].toggle = toggle;

    if (locked) {
        fillLockedToggle(type);
    } else {
        fillToggle(type);
    }
    addUpgradeButton(type);
}

void ConsumableMenu::fillToggle(ConsumableItemType type) {
    const ConsumableItem* item = player_->getConsumableItem(type);
    Boost& boost = boosts_[type];
    Node* face = boost.toggle->getLabel();
    const bool small = PU::isSmallFont();

    addBoostPicture(boost.toggle, item, 0.6f, 0.4f);
    // The name keeps inside the tile's top band, at every size of font.
    PU::addLabelCentered(face, Localization::getStr(item->getXmlNameKey()), kNameBand.centre().x, kNameBand.centre().y,
                         kNameBand.size.width, kNameLineOverBand * kNameBand.size.height, 0.5f, 0.5f, 1);
    boost.price = PU::addLabelCentered(face, PU::coinString(item->getItemPrice()), 128, kPriceY, 200, small ? 60 : 50,
                                       0.5f, 0.5f, 1);
    boost.state = PU::addLabel(face, Localization::getStr("off"), small ? 22 : 30, 110, small ? 70 : 60,
                               small ? 56 : 30, 0, 0.5f, 1);

    for (int k = 0; k < std::ssize(boost.pips); ++k) {
        Sprite* pip = PU::addSprite(boost.toggle, "shopmenu/tap1.png", 0, -80, 0.11f, 0.22f, 0.5f, 0.5f, 2);
        pip->setPositionX((k - 2) * 1.2f * PU::getW(pip));
        pip->setOpacity(220);
        boost.pips[k] = pip;
    }
}

void ConsumableMenu::fillLockedToggle(ConsumableItemType type) {
    PlomButton* toggle = boosts_[type].toggle;
    Sprite* picture = addBoostPicture(toggle, player_->getConsumableItem(type), 0.7f, 0.5f);
    showAsLocked(toggle, picture, 80, type == CONSUMABLE_GLIDER ? Localization::getStr("lockedglider") : "",
                 kBetweenChainAndLock);
    // Chained like a locked tile.
    PU::addSprite(toggle->getLabel(), "shopmenu/shop_button_locked.png", 128, 128, 1, 1, 0.5f, 0.5f, kLockedChainsZ);
}

void ConsumableMenu::addUpgradeButton(ConsumableItemType type) {
    const ConsumableItem* item = player_->getConsumableItem(type);
    Boost& boost = boosts_[type];
    const float w = 0.92f * PU::getW(boost.toggle);
    const float h = 0.4f * PU::getH(boost.toggle);
    const bool small = PU::isSmallFont();

    Node* face = PU::addNode(nullptr, 0, 0, w, h);
    Sprite* image = PU::addSpriteMaxSizeNoAspect(face, "shopmenu/upgrade11.png", w / 2, h / 2, 1.01f * w, 1.01f * h);
    boost.upgradeLabel = PU::addLabelCentered(face, upgradeButtonText(item), w / 2, 0.52f * h,
                                              (small ? 0.9f : 0.8f) * w, (small ? 0.7f : 0.55f) * h, 0.5f, 0.5f, 10);

    const Vec2 position = boost.toggle->getPosition() - Vec2{0, PU::getH(boost.toggle) / 2 + h / 2};
    PlomButton* button =
        addNodeButton(layer_, face, position, this, kFirstUpgradeButton + static_cast<int>(type), kUpgradeButtonZ);
    if (item->isLocked()) {
        button->setEnabled(false);
        image->setColor(kLockedGrey);
        boost.upgradeLabel->setColor(kLockedGrey);
    }
}

void ConsumableMenu::createBuyButton(ShopItemType type, float position, ButtonId id) {
    const ShopItem* item = player_->getShopItem(type);
    PlomButton* tile = PlomButton::create("shopmenu/shop_buybutton.png", "", 0, 0, this, id);
    putOnShelf(layer_, tile, kUpgradeShelf, position);
    tiles_[type].button = tile;

    Sprite* picture = PU::addSprite(tile->getLabel(), item->getTexture(), 133, 128, 0.7f, 0.5f);
    if (item->isLocked()) {
        fillLockedTile(type, picture);
    } else {
        fillTile(type);
    }
}

void ConsumableMenu::fillTile(ShopItemType type) {
    const ShopItem* item = player_->getShopItem(type);
    Node* face = tiles_[type].button->getLabel();
    tiles_[type].topLabel = PU::addLabelCentered(face, tileTopText(item), 128, 240, 230, 65, 0.5f, 0.5f, 2);
    if (item->isAtMaxLevel()) return;

    const bool small = PU::isSmallFont();
    PU::addLabelCentered(face, item->getUpgradeInfoStr() + " ", 128, small ? 41 : 37, small ? 250 : 220,
                         small ? 65 : 50, 0.5f, 0.5f, 2);
}

// The tile itself is dead; a small button on it tells how to unlock the item.
void ConsumableMenu::fillLockedTile(ShopItemType type, Node* picture) {
    PlomButton* tile = tiles_[type].button;
    showAsLocked(tile, picture, 50, "", kLockedTextBox);
    // Chains over the empty heading and footing show the tile closed on purpose; a child, the lock keeps its gold.
    PU::addSprite(tile->getLabel(), "shopmenu/shop_locked.png", 128, 138, 1, 1, 0.5f, 0.5f, kLockedChainsZ);
    const Vec2 position = tile->getPosition() + Vec2{0.18f * PU::getW(tile), 0.25f * PU::getH(tile)};
    addImageButton(layer_, "buttons/button_info.png", position, {0.066f, 0.099f}, this, tile->getIdentifier(),
                   kLockedInfoZ);
}

void ConsumableMenu::updatePrices() {
    for (const ConsumableItemType type : kBoostTypes) {
        const Boost& boost = boosts_[type];
        if (!boost.price) continue;

        const ConsumableItem* item = player_->getConsumableItem(type);
        boost.price->setString(PU::coinString(item->getItemPrice()));
        const int level = item->getMatchingShopItem()->getItemLevel();
        for (int k = 0; k < std::ssize(boost.pips); ++k) {
            boost.pips[k]->setTexture(TextureCache::get().load(k < level ? "shopmenu/tap2.png" : "shopmenu/tap1.png"));
        }
    }
    for (const ShopItemType type : {SHOPITEM_MAGNET, SHOPITEM_ROPE}) {
        if (Label* label = tiles_[type].topLabel) label->setString(tileTopText(player_->getShopItem(type)));
    }
}

void ConsumableMenu::updateToggleButtons() {
    // Asking switches every boost off when the coins no longer cover them.
    player_->getCoinsAfterConsumablesAlways();

    for (const ConsumableItemType type : kBoostTypes) {
        const Boost& boost = boosts_[type];
        const bool on = player_->getConsumableItem(type)->isEnabled();
        boost.toggle->setToggleState(on);
        if (boost.state) boost.state->setString(Localization::getStr(on ? "on" : "off"));
    }
    player_->setConsumableItemsIncludedInCoinsHAX(true);
    shop_->updateCoinRelatedStuff();
}

void ConsumableMenu::updateUpgradeButtons() {
    for (const ConsumableItemType type : kBoostTypes) {
        boosts_[type].upgradeLabel->setString(upgradeButtonText(player_->getConsumableItem(type)));
    }
}

void ConsumableMenu::highlightButton(UnlockedDialog::UnlockedEnum unlocked) {
    switch (unlocked) {
        case UnlockedDialog::UNLOCKED_MAGNET: pulseTile(SHOPITEM_MAGNET); break;
        case UnlockedDialog::UNLOCKED_ROCKET: pulseTile(SHOPITEM_ROCKET_UPGRADES); break;
        case UnlockedDialog::UNLOCKED_DOUBLE_COINS: pulseTile(SHOPITEM_DOUBLE_COINS); break;
        case UnlockedDialog::UNLOCKED_GLIDER: pulse(boosts_[CONSUMABLE_GLIDER].toggle, toggleScale_); break;
        case UnlockedDialog::UNLOCKED_NONE: break;
    }
}

void ConsumableMenu::pulseTile(ShopItemType type) {
    pulse(tiles_[type].button, tileScale_);
}

}  // namespace aiora
