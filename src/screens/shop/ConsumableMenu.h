#pragma once

#include <array>
#include <string>

#include "engine/core/Geometry.h"
#include "model/ConsumableItemType.h"
#include "model/ShopItemType.h"
#include "ui/IPlomButtonListener.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace aiora {

class ConsumableItem;
class PlomButton;
class PlomDialog;
class SettingsPlayer;
class ShopItem;
class ShopMenu;

namespace UnlockedDialog {
enum UnlockedEnum { UNLOCKED_MAGNET, UNLOCKED_ROCKET, UNLOCKED_DOUBLE_COINS, UNLOCKED_GLIDER, UNLOCKED_NONE };
}

// The shop's two shelves: upgrades that are bought for good above, boosts that are switched on for a round below.
// It is no node: it builds into the shop's inner layer, and its dialogs stand in the shop's dialog slot.
class ConsumableMenu : public IPlomButtonListener {
public:
    // May open the shop's tutorial, or the news of an unlock, at once.
    ConsumableMenu(ShopMenu* shop, engine::Node* layer, SettingsPlayer* player);

    void getMoreCoins();

    void plomButtonPressed(int id) override;
    bool plomButtonPressable(int) override { return true; }

private:
    // The buttons of a boost have the ids kFirst... + its type.
    enum ButtonId {
        kCloseUpgradeDialog = 2,
        kFirstToggle = 5544,
        kFirstUpgradeButton = 6000,
        kFirstConfirmUpgrade = 7000,
        kRopeTile = 8000,
        kMagnetTile = 8001,
        kDoubleCoinsTile = 8002,
        kRocketTile = 8003,
        kBuyRope = 8004,
        kBuyMagnet = 8005,
        kBuyRocket = 8007,
        kCloseInfo = 8009,
        kBoostsInfo = 8010,
        kTutorialOk = 8011,
        kTutorialOverlay = 8012,
        kTutorialBoostHole = 8013,
        kTutorialPlayHole = 8014,
    };

    static constexpr std::array kBoostTypes{CONSUMABLE_AIRBAG, CONSUMABLE_START_BOOST, CONSUMABLE_GLIDER};

    // A locked boost has no price, state or pips.
    struct Boost {
        PlomButton* toggle = nullptr;
        engine::Label* price = nullptr;
        engine::Label* state = nullptr;
        engine::Label* upgradeLabel = nullptr;
        std::array<engine::Sprite*, 5> pips{};
    };

    // A locked tile has no top label.
    struct Tile {
        PlomButton* button = nullptr;
        engine::Label* topLabel = nullptr;
    };

    // The shelves (ConsumableMenuShelves.cpp).
    void addTitles();
    void createToggleButton(ConsumableItemType type, float position);
    void fillToggle(ConsumableItemType type);
    void fillLockedToggle(ConsumableItemType type);
    void addUpgradeButton(ConsumableItemType type);
    void createBuyButton(ShopItemType type, float position, ButtonId id);
    void fillTile(ShopItemType type);
    void fillLockedTile(ShopItemType type, engine::Node* picture);
    void updatePrices();
    void updateToggleButtons();
    void updateUpgradeButtons();
    void highlightButton(UnlockedDialog::UnlockedEnum unlocked);
    void pulseTile(ShopItemType type);

    void toggleItem(ConsumableItemType type);
    void handleUpgradeDialogYes(ConsumableItemType type);
    void tryBuyItem(ShopItemType type);
    void closeInfo();

    // The dialogs (ConsumableMenuDialogs.cpp).
    PlomDialog* showDialog(engine::Vec2 ratio, const std::string& title, const std::string& body);
    void openUpgradeItemDialog(ConsumableItemType type);
    void showInfoOfItem(ShopItemType type, int buyId);
    void showLockedInfo(ShopItemType type);
    void showGetDoubleCoinsDialog();
    void showConsumablesInfo();
    void showFirstUnseenUnlock();
    void showUnlockedDialog(UnlockedDialog::UnlockedEnum unlocked);

    // The tutorial (ConsumableMenuTutorial.cpp).
    void createTutorialDialogIfNeeded();
    void createTutorialDialogForBoosts();
    void createTutorialForBoosts_HighlightBoost();
    void createTutorialAfterBoostEnabled();
    void createGreyAreaThatDisablesOtherButtons(const engine::Node* target, float margin, ButtonId holeId);

    ShopMenu* shop_;
    engine::Node* layer_;
    SettingsPlayer* player_;

    // By ConsumableItemType and by ShopItemType.
    std::array<Boost, kBoostTypes.size()> boosts_;
    std::array<Tile, 4> tiles_;
    float toggleScale_ = 1;
    float tileScale_ = 1;

    UnlockedDialog::UnlockedEnum pendingHighlight_ = UnlockedDialog::UNLOCKED_NONE;
    engine::Node* tutorialOverlay_ = nullptr;
};

}  // namespace aiora
