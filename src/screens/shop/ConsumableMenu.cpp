/*
 * Answers the presses on the shop's shelves and in its dialogs. Each button's id arrives in
 * plomButtonPressed, which picks a handler; the handler changes the player's item and then has the
 * labels and switches set again from the items. The update calls therefore have to come after the
 * change. Purchases and switches that the coins do not cover end in getMoreCoins.
 */
#include "screens/shop/ConsumableMenu.h"

#include <utility>

#include "app/Settings.h"
#include "engine/scene/Sprite.h"
#include "model/ConsumableItem.h"
#include "model/SettingsPlayer.h"
#include "model/ShopItem.h"
#include "screens/shop/ShopMenu.h"
#include "ui/Audio.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"

namespace aiora {

namespace {

void sendEvent(const std::string& action, int value) {
    Settings::aSendEvent("shopmenu", action, "", value);
}

}  // namespace

ConsumableMenu::ConsumableMenu(ShopMenu* shop, engine::Node* layer, SettingsPlayer* player)
    : shop_(shop), layer_(layer), player_(player) {
    addTitles();

    createToggleButton(CONSUMABLE_AIRBAG, -1);
    createToggleButton(CONSUMABLE_START_BOOST, 0);
    createToggleButton(CONSUMABLE_GLIDER, 1);
    // Read once the switch has been fitted to its shelf. One value serves all three, which share a
    // picture and a fit, and highlightButton pulses from it.
    toggleScale_ = boosts_[CONSUMABLE_AIRBAG].toggle->getScale();

    createBuyButton(SHOPITEM_ROPE, -1.5f, kRopeTile);
    createBuyButton(SHOPITEM_MAGNET, -0.5f, kMagnetTile);
    createBuyButton(SHOPITEM_ROCKET_UPGRADES, 0.5f, kRocketTile);
    createBuyButton(SHOPITEM_DOUBLE_COINS, 1.5f, kDoubleCoinsTile);
    tileScale_ = tiles_[SHOPITEM_ROPE].button->getScale();

    createTutorialDialogIfNeeded();
    updateToggleButtons();
    updatePrices();
}

void ConsumableMenu::plomButtonPressed(int id) {
    // Taking the type from the id leaves the base of its group: for a type of 1, 5545 is its
    // switch, 6001 its upgrade button and 7001 its confirmation. New single ids must stay clear of
    // these ranges.
    for (const ConsumableItemType type : kBoostTypes) {
        const int boostId = id - type;
        if (boostId == kFirstToggle) toggleItem(type);
        if (boostId == kFirstUpgradeButton) openUpgradeItemDialog(type);
        if (boostId == kFirstConfirmUpgrade) handleUpgradeDialogYes(type);
    }

    switch (id) {
        case kCloseUpgradeDialog: shop_->closeDialog(); break;
        case kRopeTile: showInfoOfItem(SHOPITEM_ROPE, kBuyRope); break;
        case kMagnetTile: showInfoOfItem(SHOPITEM_MAGNET, kBuyMagnet); break;
        case kRocketTile: showInfoOfItem(SHOPITEM_ROCKET_UPGRADES, kBuyRocket); break;
        case kDoubleCoinsTile: showGetDoubleCoinsDialog(); break;
        case kBuyRope: tryBuyItem(SHOPITEM_ROPE); break;
        case kBuyMagnet: tryBuyItem(SHOPITEM_MAGNET); break;
        case kBuyRocket: tryBuyItem(SHOPITEM_ROCKET_UPGRADES); break;
        case kCloseInfo: closeInfo(); break;
        case kBoostsInfo: showConsumablesInfo(); break;
        case kTutorialOk:
            shop_->closeDialog();
            createTutorialForBoosts_HighlightBoost();
            break;
        // The press brings the hole's id instead of the switch's, so the boost is switched here.
        case kTutorialBoostHole:
            toggleItem(CONSUMABLE_START_BOOST);
            createTutorialAfterBoostEnabled();
            break;
        case kTutorialPlayHole: shop_->reallyPlayPressed(); break;
    }
}

void ConsumableMenu::getMoreCoins() {
    shop_->getMoreCoins(true);
}

void ConsumableMenu::toggleItem(ConsumableItemType type) {
    ConsumableItem* boost = player_->getConsumableItem(type);
    const int price = boost->getItemPrice();
    // Any press on a boost ends kids mode, even one that the coins then refuse.
    player_->getConsumableItem(CONSUMABLE_KIDS_MODE)->setEnabledState(false);

    if (boost->isEnabled()) {
        sendEvent("deactivate_boost" + boost->getXmlNameKey(), price);
        boost->setEnabledState(false);
    } else if (player_->getCoinsAfterConsumablesAlways() < price) {
        getMoreCoins();
    } else {
        sendEvent("activate_boost" + boost->getXmlNameKey(), price);
        boost->setEnabledState(true);
    }
    // Runs after a refusal too, so that the switch shows the boost's real state whatever the press
    // did to it.
    updateToggleButtons();
}

void ConsumableMenu::handleUpgradeDialogYes(ConsumableItemType type) {
    const ConsumableItem* boost = player_->getConsumableItem(type);
    ShopItem* upgrade = boost->getMatchingShopItem();
    if (player_->getCoinsAfterConsumablesAlways() < upgrade->getItemPrice()) {
        getMoreCoins();
        return;
    }

    Audio::getAudio()->playSound(SOUND_OSTO);
    upgrade->buyItemAndDecreaseMoney();
    updatePrices();
    // The upgrade has used up coins, which may no longer cover the boosts that are on; this call
    // switches them off then.
    updateToggleButtons();
    updateUpgradeButtons();
    shop_->closeDialog();

    const auto& pips = boosts_[type].pips;
    const int newPip = upgrade->getItemLevel() - 1;
    // Level 3 pulses the pip at index 2. A level without a pip, 0 or above 5, pulses none.
    if (newPip >= 0 && newPip < std::ssize(pips)) PU::throbbingAnimOnce(pips[newPip], 1, 1.5f, 0.3f);
    sendEvent("upgrade_boost_" + boost->getXmlNameKey(), upgrade->getItemPrice());
}

void ConsumableMenu::tryBuyItem(ShopItemType type) {
    ShopItem* item = player_->getShopItem(type);
    if (item->isAtMaxLevel()) return;
    if (!item->buyItemAndDecreaseMoney()) {
        getMoreCoins();
        return;
    }

    sendEvent("shop_bought_" + item->getXmlNameKey() + "_to_lvl_" + std::to_string(item->getItemLevel()),
              item->getItemPrice());
    Audio::getAudio()->playSound(SOUND_OSTO);
    updatePrices();
    shop_->closeDialog();
    pulseTile(type);
}

void ConsumableMenu::closeInfo() {
    shop_->closeDialog();
    // The exchange empties the slot, so an unlocked item pulses once, after its news is closed,
    // and closing a later dialog pulses nothing.
    highlightButton(std::exchange(pendingHighlight_, UnlockedDialog::UNLOCKED_NONE));
}

}  // namespace aiora
