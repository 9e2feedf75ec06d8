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
    Settings* settings_ = nullptr;
    engine::Vec2 playButtonPos_;
};

}  // namespace aiora
