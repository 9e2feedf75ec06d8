#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/Level.h"
#include "ui/IAchievementListener.h"
#include "ui/IDialogParent.h"
#include "ui/IPlomButtonListener.h"
#include "ui/ISlideMenuListener.h"

namespace engine {
class Scene;
}

namespace aiora {

class BuyComplete;
class ConsumableItem;
class GetMoreCoins;
class IBuyable;
class IntroScreen;
class LevelItem;
class MenuBackground;
class OptionsMenu;
class PageMarkers;
class Pet;
class PlomButton;
class PlomDialog;
class ScoreList;
class Settings;
class ShopMenu;
class SlideMenu;
class TaskList;

// The main menu: two screens that slide past each other, one for the character and the pet and one for the level,
// and the host of every menu panel. A round is pushed on top of it, so it lives until the language changes.
class MenuSceneQuellara : public IDialogParent,
                          public IAchievementListener,
                          public IPlomButtonListener,
                          public ISlideMenuListener {
public:
    static engine::Scene* scene();

    engine::Vec2 getPlayButtonPos() const { return playButtonPos_; }
    void enterForeground();
    void resume() {}

    void getMoreCoins(bool withExplanation);
    void showTaskList();
    void showOptionsMenu();
    void showScoreList();
    void showIntroScreen();
    void showShopMenu();
    void showConnectionError();
    void showRateOurGame();
    void showLikeUs();
    // Asks whether the player really wants to leave.
    void doExit();
    void exit();

    void updateCharacterMenu();
    void updatePetMenu();
    void updateLevelMenu();
    void updateCharaterAndPetMenuAndSetSelected();
    void updateCoinRelatedThings();
    // Shows or hides the coin counter, and puts it where the open panel leaves room for it.
    void updateCoinCounter();
    void setSelectedCharAndPetToSettings();
    void tryToBuyItem(IBuyable* item);
    void showPetDialog(Pet* pet);

    void play();
    void startGame(Level level);
    void playTutorialLevel();
    // Called while a round is still on top, so that the menu comes back pointing at what was unlocked.
    void setSelectedLevel(Level level);
    void setFirstPetUnlocked();

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

    void disable() override;
    void enable() override;
    void dialogGetMoreCoins() override;

    void purchaseStatusChanged(bool ok, BillingEnum item) override;
    void showAchievementCompleted(Achievement*) override {}
    bool isGameOn() override { return false; }
    bool isGameOver() override { return true; }

    void plomButtonPressed(int id) override;
    bool plomButtonPressable(int id) override;

    void slideMenuScrolled(int, float, float) override {}
    void slideMenuSelectionChanged(int, int) override {}
    void slideMenuItemSelected(int menuId, int index) override;

private:
    enum class Screen { Main, Levels };
    enum CarouselId { kCharacterCarousel, kLevelCarousel, kPetCarousel };

    struct Transition {
        Screen target;
        float elapsed = 0;
    };

    static constexpr int kTutorialCharacter = 3;

    void init();
    void showLoadingFailureIfAny();
    void addBackground();
    void refreshFriends();
    void showPromptIfDue();
    void showAd();
    void hideAd();
    void updateSocialButtons();
    void doTransition(Screen target);
    void advanceTransition(float dt);
    void updateMenuItems();
    void leaveKidsMode();
    void setKidsModeShown(bool shown);
    ConsumableItem* kidsMode() const;

    void buildScreens();
    void addSwitchRow(float y);
    void addSocialRow(float y);
    void addCharacterCarousel();
    void addPetCarousel();
    void addPlayButtons();
    void addLevelCarousel();
    engine::Rect levelTitleOverCentredCard(const engine::Node& title) const;
    void addLevelButtons();
    void addPageMarkers(SlideMenu* carousel, float inset, bool exactlyCentred);

    void forgetPanels();
    void showRewardNotice(BillingEnum item, bool ok);
    void closePanelsForRewardNotice();
    void closeTaskListForNow();
    bool closeFrontPanel();
    PlomDialog* showDialog(const std::string& title, const std::string& body);
    void closeDialog();

    int getSelectedPetIndexMatchingToSettings() const;
    void setPreviousCharAndPetToMatchSettings_IfUnlocked();
    void resetCharPetSliders();
    void setPetSliderIndexFromSettings();
    void fallBackTo(SlideMenu* carousel, int slide);
    void petTapped(int slide);
    void buyConfirmed();
    void buyCancelled();
    void choicePlayPressed();
    void kidsPlayPressed();
    void levelPlayPressed();
    void shopPlayPressed();
    LevelItem* selectedLevel() const;

    void soundTogglePressed();
    void musicTogglePressed();
    void loginPressed();
    void invitePressed();
    void achievementsPressed();
    void leaderboardPressed(int card);
    void handleGooglePlusButtonPressed();
    void showSignOutDialog();
    void promptAnswered(int id);
    bool requireConnection();
    bool requirePlatform();

    Settings* settings_ = nullptr;
    bool adsEnabledAtSetUp_ = false;
    bool firstEntry_ = true;
    bool playClickNextFrame_ = false;

    MenuBackground* background_ = nullptr;
    double backgroundTime_ = 0;
    engine::Layer* mainLayer_ = nullptr;
    engine::Layer* playLayer_ = nullptr;
    engine::Layer* levelLayer_ = nullptr;
    SlideMenu* characterMenu_ = nullptr;
    SlideMenu* petMenu_ = nullptr;
    SlideMenu* levelMenu_ = nullptr;
    // The level screen's title ribbon, in the points of the card in the centre, whose name keeps clear of it.
    engine::Rect levelTitleOverCard_;
    std::vector<PageMarkers*> pageMarkers_;
    engine::Vec2 playButtonPos_;
    PlomButton* coinButton_ = nullptr;
    PlomButton* soundButton_ = nullptr;
    PlomButton* musicButton_ = nullptr;
    PlomButton* loginButton_ = nullptr;
    PlomButton* inviteButton_ = nullptr;
    PlomButton* tasksButton_ = nullptr;
    PlomButton* scoreListButton_ = nullptr;
    engine::Node* kidsModeLabel_ = nullptr;

    // 0 shows the main screen and 1 the level screen.
    float menuPosition_ = 0;
    std::optional<Transition> transition_;
    bool kidsModeShown_ = false;

    // Each panel is a child of the menu; its slot is null while it is closed.
    bool menuDisabled_ = false;
    PlomDialog* openDialog_ = nullptr;
    TaskList* taskList_ = nullptr;
    ShopMenu* shopMenu_ = nullptr;
    GetMoreCoins* coinOffers_ = nullptr;
    IntroScreen* introScreen_ = nullptr;
    ScoreList* scoreList_ = nullptr;
    BuyComplete* rewardNotice_ = nullptr;
    OptionsMenu* optionsMenu_ = nullptr;
    std::vector<BillingEnum> pendingRewardNotices_;
    bool reopenShop_ = false;
    bool reopenTaskList_ = false;
    bool closingShopToPlay_ = false;

    IBuyable* itemBeingBought_ = nullptr;
    // The play button opened the buy dialog, so declining goes on with what the player already owns.
    bool buyFromPlay_ = false;
    int lastUnlockedCharacter_ = kTutorialCharacter;
    int lastUnlockedPetSlide_ = 0;
    bool firstPetPointedOut_ = false;
    std::optional<int> pointedOutLevel_;
};

}  // namespace aiora
