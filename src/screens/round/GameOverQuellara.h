#pragma once

#include <string>
#include <vector>

#include "model/Level.h"
#include "screens/menu/BillingEnum.h"
#include "ui/IDialogParent.h"
#include "ui/IPlomButtonListener.h"

namespace engine {
class Sprite;
}

namespace aiora {

class BuyComplete;
class GameScene;
class GetMoreCoins;
class PlomDialog;
class Settings;
class ShopMenu;

// The summary laid over a finished round, which a tap hands on to the unlock dialogs or to the shop.
// Without its content it also serves as the dimmed host of the coin offers that an in-round dialog opens.
class GameOverQuellara : public IDialogParent, public IPlomButtonListener {
public:
    // The layer starts hidden; the scene adds it.
    static GameOverQuellara* create(GameScene* scene);
    explicit GameOverQuellara(GameScene* scene);

    // For the countdown the layer shows only its dimmer.
    void showLayer(bool fromCountdown);
    void hideLayer();

    void getMoreCoins(bool withExplanation, bool fromCountdown);
    void purchaseStatusChanged(bool ok, BillingEnum item);
    bool handlesBackPressedItself();

    // Null while closed.
    GetMoreCoins* getCoinOffers() const { return coinOffers_; }
    BuyComplete* getRewardNotice() const { return rewardNotice_; }

    void updateFriendsPanel();

    // The score, or else the character index (-1 for the player), of a row of the current level's made-up ranking.
    static int getFakeScoreListIdOrScore(int row, bool wantScore);

    // The scene steps the layer while it is visible.
    void update(float dt) override;
    void onTouchesBegan(engine::Touches touches) override;
    void onTouchesEnded(engine::Touches touches) override;

    void disable() override;
    void enable() override;
    void plomButtonPressed(int id) override;
    bool plomButtonPressable(int id) override;

private:
    enum ButtonId {
        kLevelUnlockedButton = 5503,
        kPetUnlockedButton = 5504,
        kLoginTile = 5505,
        kVideoTile = 5506,
        kInviteTile = 5507,
        kShopPlayButton = 20002,
        kShopBackButton = 20003,
    };

    // What the friends panel was built from; it is built again when any of it changes.
    struct FriendsState {
        int scoreRevision = 0;
        int requestState = 0;
        int foregroundCount = 0;
        bool loggedIn = false;
        bool hasRequestedFriends = false;

        bool operator==(const FriendsState&) const = default;
    };

    void updateContent();
    void removeContent();
    void addScoreRow(float y, float height, int distance, int multiplier);
    void addTapHint();
    void showAds();
    void hideAds();

    void proceed();
    void showLevelUnlocked();
    void showFirstPetUnlocked();
    void showUnlockDialog(ButtonId button, float languageScale, const std::string& title, const std::string& body,
                          const std::string& picture);
    void showShop();
    void play();
    void leaveToMenu();

    FriendsState currentFriendsState() const;
    void addFriendsHalves();
    void addFakeFriendRows();
    int addRealFriendRows();
    void addFriendRow(int row, const std::string& text, engine::Sprite* picture, bool highlighted);
    void addFriendsTile(ButtonId id, const std::string& icon, const std::string& textKey);
    void showFriendsConnectionError();
    void hideRightHalf();
    void watchFriendsPanel();

    GameScene* scene_;
    Settings* settings_;
    Level levelUnlocked_;
    bool petUnlocked_;

    GetMoreCoins* coinOffers_ = nullptr;
    BuyComplete* rewardNotice_ = nullptr;
    ShopMenu* shop_ = nullptr;
    PlomDialog* dialog_ = nullptr;
    // The open dialog's one button, which the back key presses.
    ButtonId dialogButton_ = kLevelUnlockedButton;

    bool active_ = false;
    bool ignoreTouch_ = false;
    bool countdownOffer_ = false;
    bool videoOffer_ = false;
    bool reopenShop_ = false;
    bool shopShown_ = false;
    bool adsEnabled_ = false;
    bool kidsMode_ = false;
    float touchBeganTime_ = 0;
    float shownTime_ = 0;

    engine::Node* content_ = nullptr;
    engine::Node* leftHalf_ = nullptr;
    engine::Node* rightHalf_ = nullptr;
    FriendsState friendsState_;
    std::vector<std::string> awaitedPortraits_;
    int friendsFrameCounter_ = 0;
};

}  // namespace aiora
