/*
 * Fills the character, pet and level carousels, carries the choice between them and the settings,
 * and runs the dialogs for buying. Slides are built from the settings, and
 * setSelectedCharAndPetToSettings() writes the selected ones back, so slide numbers must follow
 * the order of the lists in the settings. A purchase spans two calls: tryToBuyItem() notes the
 * item and shows its price, then buyConfirmed() or buyCancelled() answers. The last unlocked
 * choice is remembered apart from the settings, which gives a cancelled buy something to return
 * to.
 */
#include <algorithm>

#include "app/Settings.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/UserDefaults.h"
#include "model/Character.h"
#include "model/LevelItem.h"
#include "model/Pet.h"
#include "model/SettingsPlayer.h"
#include "screens/menu/MenuButtonId.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "screens/menu/MenuSlides.h"
#include "ui/Audio.h"
#include "ui/Localization.h"
#include "ui/PlomButton.h"
#include "ui/PlomDialog.h"
#include "ui/SlideMenu.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kCoinCounterZ = 99999;
// Pet 0 is "no pet", which has no slide.
constexpr int kFirstPet = 1;
constexpr std::size_t kMaxBuyButtonBytes = 19;
constexpr std::size_t kMaxBuyBodyBytes = 255;

// Pets 1 and 3 give slides 0 and 2; pet 0 would give -1 and is held at 0.
int slideOfPet(int pet) {
    return std::max(pet - kFirstPet, 0);
}

std::string buyDialogBody(const IBuyable& item) {
    const std::string description = item.getBuyTextContent();
    const std::string question = Localization::format("itembuybody", item.getPrice());
    // A description of one byte or none counts as missing, and the question then stands alone.
    return Localization::truncate(description.size() > 1 ? description + "\n" + question : question, kMaxBuyBodyBytes);
}

}  // namespace

void MenuSceneQuellara::updateCharacterMenu() {
    characterMenu_->removeAllChildren();
    for (int index = 0; index < settings_->getCharacterCount(); ++index) {
        characterMenu_->addChild(createCharacterSlide(*settings_->getCharacterInIndex(index)));
    }
    characterMenu_->update(0);
}

void MenuSceneQuellara::updatePetMenu() {
    petMenu_->removeAllChildren();
    for (int index = kFirstPet; index < settings_->getPetCount(); ++index) {
        const bool pointedOut = firstPetPointedOut_ && index == kFirstPet;
        petMenu_->addChild(createPetSlide(*settings_->getPetInIndex(index), settings_->isPetsLocked(), pointedOut));
    }
    petMenu_->update(0);
}

void MenuSceneQuellara::updateLevelMenu() {
    levelMenu_->removeAllChildren();
    for (const LevelItem* level : settings_->getSettingsPlayer()->getPlayableLevels()) {
        // Read before the card is added, so it is the card's own index: the third card gets 2, the
        // same index selectedLevel() looks up and pointedOutLevel_ holds. An empty
        // pointedOutLevel_ equals no card.
        const int card = levelMenu_->getSlideCount();
        levelMenu_->addChild(createLevelCard(*level, {.listener = this,
                                                      .leaderboardButtonId = kMenuFirstLeaderboard + card,
                                                      .kidsMode = kidsModeShown_,
                                                      .pointedOut = pointedOutLevel_ == card,
                                                      .screenTitle = levelTitleOverCard_}));
    }
    levelMenu_->update(0);
}

void MenuSceneQuellara::updateCharaterAndPetMenuAndSetSelected() {
    updateCharacterMenu();
    updatePetMenu();
    resetCharPetSliders();
}

void MenuSceneQuellara::updateCoinRelatedThings() {
    removeChild(coinButton_);
    if (isVisible()) updateCharaterAndPetMenuAndSetSelected();
    coinButton_ = addChild(settings_->getGMCCoinLabel(this, kMenuCoins), kCoinCounterZ);
    // The counter is a new node here, so its place, scale and visibility have to be set again.
    updateCoinCounter();
}

int MenuSceneQuellara::getSelectedPetIndexMatchingToSettings() const {
    return settings_->isPetsLocked() ? 0 : petMenu_->getSelectedSlide() + kFirstPet;
}

void MenuSceneQuellara::setSelectedCharAndPetToSettings() {
    // The choice is stored even when it is still locked; choicePlayPressed() checks that
    // afterwards.
    settings_->setCharacter(characterMenu_->getSelectedSlide());
    settings_->setPet(getSelectedPetIndexMatchingToSettings());
    UserDefaults::get().flush();
    setPreviousCharAndPetToMatchSettings_IfUnlocked();
}

// With character 2 unlocked and a locked 4 chosen, the settings say 4 while lastUnlockedCharacter_
// stays 2, which is where a cancelled buy from play goes back to.
void MenuSceneQuellara::setPreviousCharAndPetToMatchSettings_IfUnlocked() {
    if (settings_->getCharacter()->isUnlocked()) lastUnlockedCharacter_ = settings_->getSelectedCharacterIndex();
    if (!settings_->isPetsLocked() && settings_->getPet()->isUnlocked()) {
        lastUnlockedPetSlide_ = slideOfPet(settings_->getSelectePetIndex());
    }
}

void MenuSceneQuellara::resetCharPetSliders() {
    characterMenu_->jumpTo(settings_->getSelectedCharacterIndex());
    setPetSliderIndexFromSettings();
}

void MenuSceneQuellara::setPetSliderIndexFromSettings() {
    petMenu_->jumpTo(slideOfPet(settings_->getSelectePetIndex()));
}

void MenuSceneQuellara::fallBackTo(SlideMenu* carousel, int slide) {
    carousel->jumpTo(slide);
    setSelectedCharAndPetToSettings();
}

void MenuSceneQuellara::petTapped(int slide) {
    setSelectedCharAndPetToSettings();
    Pet* pet = settings_->getPetInIndex(slide + kFirstPet);
    if (settings_->isPetsLocked()) {
        PlomDialog* dialog =
            showDialog(Localization::getStr("petslocked"),
                       Localization::getStr("petinfo") + "\n\n" + Localization::getStr("petslockedcontent"));
        dialog->setThumb(Sprite::create("pets/kaustiframe1.png"), false);
        dialog->addClosebutton(PlomDialog::kCloseByItself);
    } else if (pet->isUnlocked()) {
        return showPetDialog(pet);
    } else {
        // buyFromPlay_ is not set on this path, so cancelling closes the dialog and leads to no
        // other screen.
        tryToBuyItem(pet);
    }
    settings_->getAudio()->playSound(SOUND_NAPPI);
}

void MenuSceneQuellara::showPetDialog(Pet* pet) {
    Settings::aSendView("petdialog_" + pet->getBuyName());
    PlomDialog* dialog = showDialog(pet->getBuyName(), pet->getBuyTextContent());
    dialog->addClosebutton(PlomDialog::kCloseByItself);
    dialog->setThumb(Sprite::create(pet->getBuyTexture()), false);
}

void MenuSceneQuellara::tryToBuyItem(IBuyable* item) {
    if (item->isUnlocked()) return;
    Settings::aSendView("buydialog_" + item->getBuyNameXmlKey());
    PlomDialog* dialog = showDialog(item->getBuyName(), buyDialogBody(*item));
    dialog->addTextButton(Localization::truncate(Localization::format("shopbuy", item->getPrice()), kMaxBuyButtonBytes),
                          kMenuBuy);
    dialog->addClosebutton(kMenuCancelBuy);
    dialog->setThumb(Sprite::create(item->getBuyTexture()), false);
    // forgetPanels() leaves this alone, so buyConfirmed() can close the dialog first and still
    // find the item.
    itemBeingBought_ = item;
}

void MenuSceneQuellara::buyConfirmed() {
    closeDialog();
    if (!itemBeingBought_) return;
    IBuyable& item = *itemBeingBought_;
    // An exact match is enough: 100 coins buy an item priced 100 and leave 0, while 99 lead to the
    // coin offers with nothing bought or charged.
    if (settings_->getCoinsNew() < item.getPrice()) return getMoreCoins(true);

    Settings::aSendEvent("mainmenu", "buy_confirmed_" + item.getBuyNameXmlKey(), "", item.getPrice());
    item.buy();
    settings_->modifyCoinsAndSave(-item.getPrice());
    settings_->getAudio()->playSound(item.getBuyType() == BUY_TYPE_CHARACTER ? SOUND_OSTO2_B : SOUND_OSTO2_C);
    itemBeingBought_ = nullptr;
    updateCoinRelatedThings();
}

void MenuSceneQuellara::buyCancelled() {
    Settings::aSendView("cancel_buy");
    itemBeingBought_ = nullptr;
    // Copied first, because closing the dialog can lead to enable(), which clears the flag through
    // forgetPanels().
    const bool wantedToPlay = buyFromPlay_;
    closeDialog();
    if (!wantedToPlay) return;
    // Both carousels have to be back in place before fallBackTo() stores the pair.
    characterMenu_->jumpTo(lastUnlockedCharacter_);
    fallBackTo(petMenu_, lastUnlockedPetSlide_);
    doTransition(Screen::Levels);
}

void MenuSceneQuellara::setSelectedLevel(Level level) {
    menuPosition_ = 1;
    updateMenuItems();
    const auto& levels = settings_->getSettingsPlayer()->getPlayableLevels();
    const auto found = std::ranges::find(levels, level, &LevelItem::getLevelId);
    // A level that is not listed still moves the menu, but no card is marked.
    if (found == levels.end()) return;
    // The mark is read while the cards are built, so it is set before the rebuild; play() clears
    // it.
    pointedOutLevel_ = static_cast<int>(found - levels.begin());
    levelMenu_->jumpTo(*pointedOutLevel_);
    updateLevelMenu();
}

void MenuSceneQuellara::setFirstPetUnlocked() {
    // Must precede updatePetMenu(), which draws the notice from it; play() resets it.
    firstPetPointedOut_ = true;
    menuPosition_ = 0;
    updateMenuItems();
    petMenu_->jumpTo(slideOfPet(kFirstPet));
    updatePetMenu();
}

}  // namespace aiora
