/*
 * Builds the shop's dialogs: upgrading a boost, buying or explaining an item, and the news of an
 * unlock. Each goes through showDialog, which makes this menu the listener, so that a button's id
 * comes back to plomButtonPressed and is acted on there. Nothing is bought here; the dialogs read
 * the items and offer an id. The news also leaves a highlight in pendingHighlight_, which
 * closeInfo uses up.
 */
#include <algorithm>

#include "app/Settings.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefaults.h"
#include "game/player/GliderHelper.h"
#include "model/ConsumableItem.h"
#include "model/SettingsPlayer.h"
#include "model/ShopItem.h"
#include "screens/common/Palette.h"
#include "screens/shop/ConsumableMenu.h"
#include "screens/shop/ShopMenu.h"
#include "ui/Localization.h"
#include "ui/PlomDialog.h"

namespace aiora {

using namespace engine;

namespace {

constexpr Vec2 kNoticeRatio{0.8f, 0.8f};

// seenKey names the stored flag that keeps the news from being told twice; bodyKey is the text of
// its dialog.
struct Unlock {
    ShopItemType item;
    const char* seenKey;
    const char* bodyKey;
};

// By UnlockedEnum, which is also the order in which they are announced.
constexpr std::array kUnlocks{
    Unlock{SHOPITEM_MAGNET, "i_mgn", "magnetupgrade_unlocked"},
    Unlock{SHOPITEM_ROCKET_UPGRADES, "i_rckt", "rocketupgrade_unlocked"},
    Unlock{SHOPITEM_DOUBLE_COINS, "i_dblc", "doublecoins_unlocked"},
    Unlock{SHOPITEM_GLIDER, "i_gldr", "glider_unlocked"},
};

// By ConsumableItemType.
constexpr std::array kUpgradeBodyKeys{"boostupgrade_airbag", "boostupgrade_startboost", "boostupgrade_glider"};

Vec2 itemDialogRatio() {
    return {Settings::is480x320pxResolutionOrWider() ? 0.93f : 0.8f, 0.8f};
}

// The text must carry %d where the number belongs.
std::string textWithNumber(std::string_view key, int number) {
    return Localization::getStrReplace(key, "%d", std::to_string(number));
}

// What the next level of the boost looks like.
Sprite* createUpgradePicture(ConsumableItemType type, int level) {
    if (type == CONSUMABLE_AIRBAG) return Sprite::create("shopmenu/consumable_airbag.png");
    if (type == CONSUMABLE_GLIDER) return Sprite::create(GliderHelper::getNextGliderTexture());

    // The pictures run two ahead of the level and stop at the fifth: level 0 shows rocket2.png,
    // and level 3 and above rocket5.png.
    Sprite* rocket = Sprite::create("rocket" + std::to_string(std::min(level + 2, 5)) + ".png");
    rocket->setRotation(60);
    return rocket;
}

// The ending about the next upgrade is added only while there is one to buy. It goes in before the
// placeholders are replaced, so that those inside it are filled as well.
std::string describe(const ShopItem* item) {
    std::string body = Localization::getStr(item->getXmlDescriptionKey());
    const bool forSale = !item->isAtMaxLevel();

    if (item->getType() == SHOPITEM_ROPE) {
        if (forSale) body += Localization::getStr("shopibodyropeend");
        Localization::replaceAllInPlace(body, "%d", item->getCurrentAmountAsStr());
    } else if (item->getType() == SHOPITEM_MAGNET) {
        if (forSale) body += Localization::getStr("shopibodymagnetend");
        // In the magnet's text %d is the amount after the next upgrade and %f the present one.
        Localization::replaceAllInPlace(body, "%d", std::to_string(item->getNextUpgradeAmount()));
        Localization::replaceAllInPlace(body, "%f", item->getCurrentAmountAsStr());
    } else if (item->getType() == SHOPITEM_ROCKET_UPGRADES) {
        // Texts are looked up for levels 0 to 10, so a level of 12 uses rocketslevel10.
        const std::string levelKey = "rocketslevel" + std::to_string(std::clamp(item->getItemLevel(), 0, 10));
        Localization::replaceAllInPlace(body, "%s", Localization::getStr(levelKey));
    }
    return forSale ? body : body + "\n" + Localization::getStr("itemmax") + "  ";
}

const char* lockedTextKey(ShopItemType type) {
    switch (type) {
        case SHOPITEM_MAGNET: return "lockedmagnets";
        case SHOPITEM_ROCKET_UPGRADES: return "lockedrockets";
        // A type without a case of its own gets the double coins' text.
        default: return "lockeddoublecoins";
    }
}

}  // namespace

// The dialog is already in the shop's slot when it is returned; callers then add its picture and
// buttons.
PlomDialog* ConsumableMenu::showDialog(Vec2 ratio, const std::string& title, const std::string& body) {
    PlomDialog* dialog = PlomDialog::create(shop_, this, ratio);
    dialog->setTitle(title);
    dialog->setBody(body);
    shop_->showDialog(dialog);
    return dialog;
}

// Reached from the upgrade button under a boost, which is disabled while the boost is locked.
void ConsumableMenu::openUpgradeItemDialog(ConsumableItemType type) {
    const ConsumableItem* boost = player_->getConsumableItem(type);
    const ShopItem* upgrade = boost->getMatchingShopItem();
    Settings::aSendView("upgrade_item_dialog_" + boost->getXmlNameKey());

    const std::string title =
        Localization::getStrReplace("boostupgradetopic", "%ITEMTYPE%", Localization::getStr(boost->getXmlNameKey()));
    PlomDialog* dialog = showDialog(itemDialogRatio(), title, Localization::getStr(kUpgradeBodyKeys[type]));
    dialog->setThumb(createUpgradePicture(type, upgrade->getItemLevel()), false);
    if (upgrade->isAtMaxLevel()) {
        // With nothing left to buy, the button does the same as the closing cross.
        dialog->addTextButton(Localization::getStr("boostmax"), kCloseUpgradeDialog);
    } else {
        // The type travels in the id: 7000 + 2 comes back to plomButtonPressed, which finds type 2
        // in it and calls handleUpgradeDialogYes.
        dialog->addTextButton(textWithNumber("upgradepricebutton", upgrade->getItemPrice()),
                              kFirstConfirmUpgrade + static_cast<int>(type));
    }
    dialog->addClosebutton(kCloseUpgradeDialog);
}

// buyId is the id that the buy button will send, so it must belong to the same item as type: the
// rope's tile passes kBuyRope, which leads to tryBuyItem for the rope.
void ConsumableMenu::showInfoOfItem(ShopItemType type, int buyId) {
    const ShopItem* item = player_->getShopItem(type);
    // A locked tile is itself disabled, but the small info button on it sends the same id and so
    // arrives here.
    if (item->isLocked()) {
        showLockedInfo(type);
        return;
    }

    Settings::aSendView("shop_info_" + item->getXmlNameKey());
    PlomDialog* dialog = showDialog(itemDialogRatio(), Localization::getStr(item->getXmlNameKey()), describe(item));
    dialog->setThumb(Sprite::create(item->getTexture()), false);
    if (item->isAtMaxLevel()) {
        // The one button closes the dialog, so no cross is added as in the other case.
        dialog->addTextButton(Localization::getStr("great"), kCloseInfo);
    } else {
        dialog->addTextButton(textWithNumber("shopbuy", item->getItemPrice()), buyId);
        dialog->addClosebutton(kCloseInfo);
    }
}

void ConsumableMenu::showLockedInfo(ShopItemType type) {
    const ShopItem* item = player_->getShopItem(type);
    Settings::aSendView("shop_info_locked_" + item->getXmlNameKey());

    PlomDialog* dialog = showDialog(itemDialogRatio(), Localization::getStr("lockeditem"),
                                    textWithNumber(lockedTextKey(type), item->getCurrentAmount_OfUnlocking()));
    Sprite* picture = Sprite::create(item->getTexture());
    picture->setColor(kLockedGrey);
    dialog->setThumb(picture, false);
    dialog->addTextButton(Localization::getStr("ok"), kCloseInfo);
}

// Every player owns double coins, so there is nothing to buy here.
void ConsumableMenu::showGetDoubleCoinsDialog() {
    Settings::aSendView("get_doublecoins_from_shop");
    // Stands in for the check in showInfoOfItem, which this tile's press does not pass through.
    if (player_->getShopItem(SHOPITEM_DOUBLE_COINS)->isLocked()) {
        showLockedInfo(SHOPITEM_DOUBLE_COINS);
        return;
    }

    const std::string body =
        Localization::getStr("getdoublecoinscontent") + "\n " + Localization::getStr("alreadyowned");
    PlomDialog* dialog = showDialog(kNoticeRatio, Localization::getStr("getdoublecoinstitle"), body);
    dialog->addTextButton(Localization::getStr("great"), kCloseInfo);
    dialog->setThumb(Sprite::create("shopmenu/upg_doublecoins.png"), true);
}

void ConsumableMenu::showConsumablesInfo() {
    Settings::aSendView("consumables_info");
    PlomDialog* dialog = showDialog(kNoticeRatio, Localization::getStr("consumableinfotitle"),
                                    Localization::getStr("consumableinfotext"));
    dialog->setThumb(Sprite::create("shopmenu/consumable_startboost.png"), false);
    dialog->addTextButton(Localization::getStr("ok"), kCloseInfo);
}

// One piece of news for each visit; the rest wait for the next ones.
void ConsumableMenu::showFirstUnseenUnlock() {
    UserDefaults& defaults = UserDefaults::get();
    // The first item that is unlocked and not yet announced wins. If the magnet and the rockets
    // are both new, this visit tells of the magnet and the next one of the rockets.
    for (std::size_t i = 0; i < kUnlocks.size(); ++i) {
        const Unlock& unlock = kUnlocks[i];
        // The glider is a boost, so its lock is asked of the consumable item; the others are asked
        // of the shop item.
        const bool locked = unlock.item == SHOPITEM_GLIDER ? player_->getConsumableItem(CONSUMABLE_GLIDER)->isLocked()
                                                           : player_->getShopItem(unlock.item)->isLocked();
        if (locked || defaults.getBool(unlock.seenKey)) continue;

        // Marked and flushed before the dialog opens, so the news is not repeated if the game ends
        // while it is on the screen.
        defaults.setBool(unlock.seenKey, true);
        defaults.flush();
        // The index becomes the enum value, which holds only while kUnlocks keeps the order of
        // UnlockedEnum.
        showUnlockedDialog(static_cast<UnlockedDialog::UnlockedEnum>(i));
        return;
    }
}

// UNLOCKED_NONE must not be passed: its value is 4, one past the end of kUnlocks.
void ConsumableMenu::showUnlockedDialog(UnlockedDialog::UnlockedEnum unlocked) {
    const Unlock& unlock = kUnlocks[unlocked];
    const ShopItem* item = player_->getShopItem(unlock.item);
    // Kept until the dialog is closed, since a pulse behind it would be missed; kCloseInfo below
    // leads to closeInfo, which starts it.
    pendingHighlight_ = unlocked;
    Settings::aSendView("shop_info_unlocked_shopitem_" + item->getXmlNameKey());

    PlomDialog* dialog =
        showDialog(kNoticeRatio, Localization::getStr("unlocked_topic"), Localization::getStr(unlock.bodyKey));
    dialog->setThumb(Sprite::create(unlock.item == SHOPITEM_GLIDER ? "liidokki_on.png" : item->getTexture()), false);
    dialog->addTextButton(Localization::getStr("great"), kCloseInfo);
}

}  // namespace aiora
