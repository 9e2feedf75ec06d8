#include "app/Settings.h"
#include "engine/scene/Director.h"
#include "game/round/GameScene.h"
#include "game/round/TutorialHandler.h"
#include "model/Character.h"
#include "model/ConsumableItem.h"
#include "model/LevelItem.h"
#include "model/LivesHandler.h"
#include "model/Pet.h"
#include "model/SettingsPlayer.h"
#include "screens/menu/IntroScreen.h"
#include "screens/menu/MenuBackground.h"
#include "screens/menu/MenuButtonId.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "screens/shop/ShopMenu.h"
#include "ui/Audio.h"
#include "ui/LoadingScene.h"
#include "ui/SlideMenu.h"

namespace aiora {

using namespace engine;

void MenuSceneQuellara::slideMenuItemSelected(int menuId, int index) {
    switch (menuId) {
        case kCharacterCarousel: return choicePlayPressed();
        case kPetCarousel: return petTapped(index);
        case kLevelCarousel: settings_->getAudio()->playSound(SOUND_NAPPI); return levelPlayPressed();
    }
}

// From the main screen to the level screen, unless the choice has yet to be bought.
void MenuSceneQuellara::choicePlayPressed() {
    if (TutorialHandler::introAndTutorialModeNeedsToBeShown(settings_)) return showIntroScreen();
    setSelectedCharAndPetToSettings();
    Character* character = settings_->getCharacter();
    Pet* pet = settings_->getPetInIndex(getSelectedPetIndexMatchingToSettings());

    const auto settleLocked = [this](IBuyable* item, SlideMenu* carousel, int lastUnlockedSlide) {
        // Nothing is sold in kids mode.
        if (kidsMode()->isEnabled()) return fallBackTo(carousel, lastUnlockedSlide);
        buyFromPlay_ = true;
        tryToBuyItem(item);
    };
    if (!character->isUnlocked()) {
        if (!character->isKidsModeCharacter()) settleLocked(character, characterMenu_, lastUnlockedCharacter_);
    } else if (pet->isUnlocked() || settings_->isPetsLocked()) {
        doTransition(Screen::Levels);
    } else {
        settleLocked(pet, petMenu_, lastUnlockedPetSlide_);
    }
}

void MenuSceneQuellara::kidsPlayPressed() {
    kidsMode()->setEnabledState(true);
    choicePlayPressed();
    // A press that led nowhere must not turn the next ordinary play into a kids' one.
    if (!kidsModeShown_) kidsMode()->setEnabledState(false);
}

LevelItem* MenuSceneQuellara::selectedLevel() const {
    return settings_->getSettingsPlayer()->getPlayableLevels()[levelMenu_->getSelectedSlide()];
}

void MenuSceneQuellara::levelPlayPressed() {
    if (kidsModeShown_) {
        play();
    } else if (selectedLevel()->isUnlocked()) {
        showShopMenu();
    }
}

void MenuSceneQuellara::showShopMenu() {
    if (shopMenu_) return;
    const bool playable = kidsModeShown_ || selectedLevel()->isUnlocked();
    if (playable && TutorialHandler::introAndTutorialModeNeedsToBeShown(settings_)) return showIntroScreen();
    // The shop plays whatever card is selected by then, so the carousel must rest on one that may be played.
    levelMenu_->jumpTo(playable ? levelMenu_->getSelectedSlide() : 0);
    shopMenu_ = ShopMenu::create(this, settings_->getSettingsPlayer(), {1, 1}, this, kMenuShopPlay,
                                 ShopMenu::kBackCloses, nullptr);
    shopMenu_->show();
}

void MenuSceneQuellara::shopPlayPressed() {
    closingShopToPlay_ = true;
    if (shopMenu_) shopMenu_->close();
    closingShopToPlay_ = false;
    play();
}

void MenuSceneQuellara::play() {
    firstPetPointedOut_ = false;
    pointedOutLevel_.reset();
    setSelectedCharAndPetToSettings();
    settings_->checkCharacterAndPetIsUnlocked();
    startGame(selectedLevel()->getLevelId());
    hideAd();
}

void MenuSceneQuellara::startGame(Level level) {
    // Going to the background stores what the carousels show, also in mid-round, so they must show who is playing.
    resetCharPetSliders();
    settings_->setCurrentLevel(level);
    Director::get().pushScene(LoadingScene::scene(GameScene::scene));
}

void MenuSceneQuellara::playTutorialLevel() {
    settings_->setCharacter(kTutorialCharacter);
    settings_->setPet(0);
    removeChild(introScreen_);
    background_->setSeaFloorVisible(true);
    enable();
    hideAd();

    SettingsPlayer* player = settings_->getSettingsPlayer();
    player->resetConsumableItemsToDisabled();
    if (player->getLivesHandler()->getLivesRemaining() > 0) return startGame(LEVEL_1);

    // No round follows whose music would replace the comic's.
    settings_->menuEntered();
    TutorialHandler::showTutorialTemporarily = false;
    if (rewardNotice_) {
        reopenShop_ = true;
        return;
    }
    showShopMenu();
    if (shopMenu_) shopMenu_->showGetMoreLives();
}

}  // namespace aiora
