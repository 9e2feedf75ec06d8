/*
 * Builds the options panel and acts on its buttons. The constructor lays everything out on
 * contentLayer_ in fractions of the panel's size, and a press comes back to plomButtonPressed()
 * with the id its button was built with. show() disables the menu beneath and close() enables it
 * again; the info screen uses disable() and enable() on this panel in the same way. Choosing a
 * language or replaying the intro takes the panel away without close().
 */
#include "screens/menu/OptionsMenu.h"

#include <array>

#include "app/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/round/TutorialHandler.h"
#include "screens/common/Backdrop.h"
#include "screens/common/Buttons.h"
#include "screens/menu/InfoScreen.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "ui/LoadingScene.h"
#include "ui/Localization.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"

namespace aiora {

using namespace engine;

namespace {

// The plain ids run from 0 to 3 and the flags count up from 1000, so a new plain button does not
// shift the flags.
enum ButtonId { kCloseButton, kInfoButton, kReplayIntroButton, kLogoutButton, kFirstFlagButton = 1000 };
enum ZOrder { kButtonTextZ = 2, kCloseButtonZ = 100, kPanelZ = 9999 };

// Of the panel's height.
constexpr float kWideButtonHeight = 0.07f;
// The frame's gold line runs this far in from the panel's edges, in its width and height.
constexpr Vec2 kFrameInset{0.048f, 0.082f};
// Between the coin counter and what stands beside it, in the panel's heights.
constexpr float kCoinsGap = 0.01f;

// Both places count in flag cells. The half columns centre a row of four: -1.5 puts Italian's
// centre at 0.5 - 1.5 * 0.225 = 0.1625 of the width.
struct Flag {
    LanguageType language;
    float column;  // from the middle
    float row;
};

// By button id, from kFirstFlagButton.
constexpr std::array kFlags{
    Flag{LANGUAGE_ENGLISH, -1, 0},    Flag{LANGUAGE_FRENCH, 0, 0},     Flag{LANGUAGE_SPANISH, 1, 0},
    Flag{LANGUAGE_ITALIAN, -1.5f, 1}, Flag{LANGUAGE_GERMAN, -0.5f, 1}, Flag{LANGUAGE_PORTUGUESE, 0.5f, 1},
    Flag{LANGUAGE_FINNISH, 1.5f, 1},
};

}  // namespace

OptionsMenu* OptionsMenu::create(MenuSceneQuellara* menu, Settings* settings, Vec2 sizeRatio) {
    return menu->addChild(make<OptionsMenu>(menu, settings, sizeRatio), kPanelZ);
}

OptionsMenu::OptionsMenu(MenuSceneQuellara* menu, Settings* settings, Vec2 sizeRatio)
    : menu_(menu), settings_(settings), contentLayer_(addChild(Layer::create())) {
    placePanel(this, menu, sizeRatio);
    // All that can be seen hangs on this layer, so disable() can hide it while the panel itself
    // stays in the menu.
    contentLayer_->setContentSize(getContentSize());
    addFrame();

    const float height = getContentSize().height;
    // One step is 1.1 * 0.07 = 0.077 of the height: replay stands at 0.75, logout at 0.673, and
    // the flags start at 0.6345.
    const float rowStep = 1.1f * kWideButtonHeight * height;
    const float firstRow = 0.75f * height;
    replayButton_ = addWideButton("resettutorials", kReplayIntroButton, firstRow);
    logoutButton_ = addWideButton("logoutfabo", kLogoutButton, firstRow - rowStep);
    logoutButton_->setVisible(settings->isLoggedToFabo());
    addFlags(firstRow - 1.5f * rowStep);
    scheduleUpdate();
}

void OptionsMenu::addFrame() {
    const auto [w, h] = getContentSize();
    addBackdrop(contentLayer_, "shopbg.png");
    title_ = PU::addLabel(contentLayer_, Localization::getStr("options"), w / 2, 0.88f * h, 0.8f * w, 0.15f * h);
    addImageButton(contentLayer_, "buttons/button_close.png", {0.9f * w, 0.12f * h}, {0.2f, 0.2f}, this, kCloseButton,
                   kCloseButtonZ);
    addImageButton(contentLayer_, "buttons/button_info.png", {0.1f * w, 0.12f * h}, {0.2f, 0.2f}, this, kInfoButton);
}

PlomButton* OptionsMenu::addWideButton(const std::string& textKey, int id, float y) {
    const auto [w, h] = getContentSize();
    const Size size(0.7f * w, kWideButtonHeight * h);
    Node* background = PU::addCappedXBg(nullptr, "buttons/buttonbg.png", 100, 0, 0, size.width, size.height);
    PlomButton* button = addNodeButton(contentLayer_, background, {w / 2, y}, this, id);
    // With the small font the text box takes 0.85 of the button's height instead of 0.7.
    const float textHeight = (PU::isSmallFont() ? 0.85f : 0.7f) * size.height;
    PU::addLabel(button, Localization::getStr(textKey), 0, 0, size.width, textHeight, 0.5f, 0.5f, kButtonTextZ);
    return button;
}

void OptionsMenu::addFlags(float top) {
    const auto [w, h] = getContentSize();
    const Size cell(0.225f * w, 1.6f * kWideButtonHeight * h);
    int id = kFirstFlagButton;
    // Ids are handed out in the order of kFlags, because plomButtonPressed() turns an id back into
    // an index of that array.
    for (const Flag& flag : kFlags) {
        Sprite* picture = Sprite::create(Localization::getImageNameWithLang("languages/button_EN.png", flag.language));
        PU::scaleNodeMaxSize(picture, 0.9f * cell.width, 0.9f * cell.height);
        const Vec2 centre(w / 2 + flag.column * cell.width, top - (flag.row + 0.5f) * cell.height);
        PlomButton* button = addNodeButton(contentLayer_, picture, centre, this, id++);
        // The current language's flag stands out at full size and cannot be pressed, so the menu
        // is not rebuilt for the language it already has.
        if (flag.language == Localization::getLanguage()) {
            button->setEnabled(false);
        } else {
            picture->setOpacity(150);
            button->setScale(0.9f);
        }
    }
}

std::optional<Rect> OptionsMenu::getRoomForCoins() const {
    if (!contentLayer_->isVisible()) return std::nullopt;
    const auto [w, h] = getContentSize();
    const float gap = kCoinsGap * h;
    const float left = PU::getPosOfRightEdge(title_) + gap;
    const float bottom = replayButton_->getPictureBox().maxY() + gap;
    // In a panel of 1000 by 1000 the gap is 10 and this corner is (942, 908). A title ending at x
    // 600 and a button top at 785 then leave a room of 332 by 113 from (610, 795).
    const Vec2 corner((1 - kFrameInset.x) * w - gap, (1 - kFrameInset.y) * h - gap);
    return Rect(getPosition() + Vec2(left, bottom), Size(corner.x - left, corner.y - bottom));
}

void OptionsMenu::show() {
    menu_->disable();
    Settings::aSendView("options");
}

void OptionsMenu::close() {
    menu_->enable();
    removeFromParent();
}

bool OptionsMenu::handleBackButton() {
    if (!infoScreen_) return false;
    infoScreen_->close();
    return true;
}

void OptionsMenu::showInfoScreen() {
    if (infoScreen_) return;
    infoScreen_ = InfoScreen::create(this, {1, 1});
    infoScreen_->show();
    Settings::aSendView("info_screen");
}

void OptionsMenu::changeLanguage(LanguageType language) {
    // The old menu must hand its selection to the settings before it is replaced, and the language
    // must be set before the new menu looks up its texts. The scene function is passed on
    // uncalled, so LoadingScene decides when the menu is built.
    menu_->setSelectedCharAndPetToSettings();
    Localization::setLanguage(language);
    settings_->languageChanged();
    Settings::doNotShowFullscreenAdInNextResume = true;
    settings_->clearMenuScene();
    Director::get().replaceScene(LoadingScene::scene(MenuSceneQuellara::scene));
}

void OptionsMenu::replayIntro() {
    Settings::aSendEvent("options", "replay_intro_and_tutorial", "", 0);
    TutorialHandler::resetTutorialsTemporarily();
    menu_->showIntroScreen();
    // Removal comes last, so no member is used after the panel has left the menu.
    removeFromParent();
}

void OptionsMenu::update(float /*dt*/) {
    // Polled, so the button goes whenever the login ends. It is only ever hidden here: a login
    // made while the panel is open does not bring it back.
    if (logoutButton_->isVisible() && !settings_->isLoggedToFabo()) logoutButton_->setVisible(false);
}

void OptionsMenu::disable() {
    // The visibility changes before the counter is updated, here and in enable(), since
    // getRoomForCoins() answers by it.
    contentLayer_->setVisible(false);
    menu_->updateCoinCounter();
}

void OptionsMenu::enable() {
    // Forgetting the screen lets showInfoScreen() open a new one and hands the back key to the
    // menu again.
    infoScreen_ = nullptr;
    contentLayer_->setVisible(true);
    menu_->updateCoinCounter();
    Settings::aSendView("options");
}

void OptionsMenu::plomButtonPressed(int id) {
    switch (id) {
        case kCloseButton: return close();
        case kInfoButton: return showInfoScreen();
        case kReplayIntroButton: return replayIntro();
        case kLogoutButton: return settings_->getFacebookInterface()->logoutUser();
    }
    // Id 1006 gives index 6, Finnish; an id outside the array is ignored.
    const int flag = id - kFirstFlagButton;
    if (flag >= 0 && flag < std::ssize(kFlags)) changeLanguage(kFlags[flag].language);
}

}  // namespace aiora
