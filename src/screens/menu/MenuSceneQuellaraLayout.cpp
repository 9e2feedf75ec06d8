/*
 * Builds the menu's three layers, with sizes and places given as fractions of the window. The
 * logo, switches and social buttons go on one layer, the character and pet carousels with their
 * play buttons on a second, and the level screen on a third. Many places are measured from nodes
 * made just before: the social row from the sound button, the neighbours of a play button from its
 * width, frames and titles from a carousel's box. The order of the calls therefore matters, and
 * each carousel is filled before it is activated.
 */
#include <algorithm>

#include "app/Settings.h"
#include "engine/scene/Sprite.h"
#include "screens/common/Buttons.h"
#include "screens/menu/CarouselArrows.h"
#include "screens/menu/MenuButtonId.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "screens/menu/PageMarkers.h"
#include "ui/Localization.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"
#include "ui/SlideMenu.h"

namespace aiora {

using namespace engine;

namespace {

// Orders the children of one layer among themselves. A carousel lies under its frame and arrows,
// and the page markers and the title's ribbon lie over all three, with the title's text on top.
enum ZOrder {
    kCarouselZ = 2,
    kGlowZ = 3,
    kArrowsZ = 4,
    kSideButtonZ = 3,
    kCornerButtonZ = 4,
    kMainPlayButtonZ = 7,
    kMarkersZ = 7,
    kTitleBackgroundZ = 7,
    kTitleZ = 8,
};

// In fractions of the window, where the squarer screens of tablets need their own.
struct Proportions {
    float logoWidth, switchRowY, playButtonScale, nibFactor;
    Vec2 kidsModeButton;
};

constexpr Proportions kPhone{0.29f, 0.11f, 0.23f, 0.4f, {0.22f, 0.18f}};
constexpr Proportions kTablet{0.25f, 0.07f, 0.19f, 0.3f, {0.3f, 0.155f}};
constexpr Vec2 kSwitchSize{0.1f, 0.13f};
// From one button to the next, in button widths, which leaves a gap of a twentieth of a button.
constexpr float kSwitchSpacing = 1.05f;
constexpr float kBannerHeight = 0.17f;
constexpr float kBackButtonScale = 0.15f;

const Proportions& proportionsOf(const Settings* settings) {
    return settings->isIpadOrSimilarResolution() ? kTablet : kPhone;
}

void addFrame(SlideMenu* carousel, float inset, MenuButtonId leftArrowId) {
    // The box is in the parent's coordinates, so frame and arrows are added to the parent, where
    // they stay put while the slides move. The inset is taken off at both ends: a box 750 high
    // with an inset of 20 gets a frame 710 high.
    const Rect box = carousel->getBoundingBox();
    PU::addCappedXBg(carousel->getParent(), "selectbg.png", 75, box.minX(), box.minY() + inset, box.size.width,
                     box.size.height - 2 * inset, 0, 0, kGlowZ);
    carousel->getParent()->addChild(make<CarouselArrows>(carousel, leftArrowId), kArrowsZ);
}

// Returns the ribbon behind the title.
const Node* addTitle(Node* layer, const char* key, Vec2 position, Size box, float anchorX = 0.5f) {
    const Node* title = PU::addLabel(layer, Localization::getStr(key), position.x, position.y, box.width, box.height,
                                     anchorX, 0.5f, kTitleZ);
    // The ribbon is fitted to the text as drawn, not to the box it was allowed: a text of 300 by
    // 40 gets a ribbon of 340 by 48. It is centred on the label itself, because with an anchor of
    // 0 position.x is the text's left edge.
    const auto [width, height] = PU::getSizeInPixels(title);
    return PU::addCappedXBg(layer, "titlebg.png", 56, PU::getCenterX(title), position.y, width + height, 1.2f * height,
                            0.5f, 0.5f, kTitleBackgroundZ);
}

// Without text the icon may fill the whole face; with text it is held to 0.4 of the width. The
// last space of the text becomes a line break, so "a b c" is set as "a b" above "c", and a text
// without spaces stays on one line.
Node* createSocialFace(Size size, std::string text) {
    Node* face = PU::addNode(nullptr, 0, 0, size.width, size.height);
    const Node* icon = PU::addSprite(face, "facebook_button.png", 0, size.height / 2, text.empty() ? 1 : 0.4f, 1, 0);
    if (text.empty()) return face;
    // The room beside the icon is too narrow for one line.
    if (const auto blank = text.rfind(' '); blank != std::string::npos) text[blank] = '\n';
    // The label gets what the icon leaves: on a face of 300 by 100 with the icon ending at 90, it
    // starts at 95 and may be 205 wide.
    const float left = PU::getPosOfRightEdge(icon) + 0.05f * size.height;
    PU::addLabel(face, text, left, size.height / 2, size.width - left, 0.9f * size.height, 0);
    return face;
}

}  // namespace

void MenuSceneQuellara::buildScreens() {
    const auto [width, height] = getContentSize();
    const Proportions& proportions = proportionsOf(settings_);
    // Follows the shorter side of the window. On a phone window of 1000 by 600 this gives about
    // 152, so the button's centre lies about 76 from the right and bottom edges. Both screens use
    // this position, so their play buttons coincide.
    const float playButtonSize = proportions.playButtonScale * std::min(width, height) * 1.1f;
    playButtonPos_ = {width - playButtonSize / 2, playButtonSize / 2};

    mainLayer_ = addChild(Layer::create());
    PU::addSprite(mainLayer_, "logo.png", 0.02f * width, height - 0.02f * width, proportions.logoWidth, 0.48f, 0, 1);
    // A banner at the bottom pushes the rows up: on a phone layout 1000 high, the switches stand
    // at 280 with ads and at 110 without.
    const float rowY = (proportions.switchRowY + (adsEnabledAtSetUp_ ? kBannerHeight : 0)) * height;
    // Has to come before the social row, which takes its width from soundButton_.
    addSwitchRow(rowY);
    addSocialRow(rowY + 0.15f * height);

    playLayer_ = addChild(Layer::create());
    addCharacterCarousel();
    addPetCarousel();
    addPlayButtons();

    levelLayer_ = addChild(Layer::create());
    addLevelCarousel();
    addLevelButtons();
}

void MenuSceneQuellara::addSwitchRow(float y) {
    const auto addSwitch = [&](const std::string& name, int id, float x, bool on) {
        PlomButton* button = PlomButton::create(name + ".png", name + "_off.png", x, y, this, id);
        mainLayer_->addChild(PU::scaleNode(this, button, kSwitchSize.x, kSwitchSize.y));
        button->setToggleButton(true);
        // The second picture is the one for off, so a switch counts as toggled when its setting is
        // off.
        button->setToggleState(!on);
        // The button's own click would ignore the new setting; soundTogglePressed queues one when
        // the sound is switched on.
        button->setUseSound(false);
        return button;
    };
    const float left = 0.05f * getContentSize().width;
    soundButton_ = addSwitch("buttons/button_sounds", kMenuSound, left, settings_->getSound());
    const float step = kSwitchSpacing * PU::getW(soundButton_);
    musicButton_ = addSwitch("buttons/button_music", kMenuMusic, left + step, settings_->getMusic());
    addImageButton(mainLayer_, "buttons/button_options.png", {left + 2 * step, y}, kSwitchSize, this, kMenuOptions);
}

// As wide as the three buttons below it.
void MenuSceneQuellara::addSocialRow(float y) {
    const auto [width, height] = getContentSize();
    // With switches 100 wide the row is 315 wide, three steps of 105.
    const Size row(3 * kSwitchSpacing * PU::getW(soundButton_), 0.9f * kSwitchSize.y * height);
    const PlomButton* signIn = addImageButton(mainLayer_, "buttons/google.png", {0.05f * width, y},
                                              {row.width / width, row.height / height}, this, kMenuGamesService);

    // The sign-in button keeps its proportions inside the row, so its real width is known only
    // now, and the face gets the rest.
    const Size face(row.width - PU::getW(signIn), row.height);
    // Buttons are placed by their centres, and half the row beyond the first centre is the centre
    // of the rest. With a row of 315 and a sign-in button 70 wide at 50, the face is 245 wide,
    // runs from 85 to 330 and has its centre at 207.5.
    const float x = signIn->getPositionX() + row.width / 2;
    const auto addSocialButton = [&](const std::string& text, int id, bool visible) {
        PlomButton* button = addNodeButton(mainLayer_, createSocialFace(face, text), {x, y}, this, id);
        button->setVisible(visible);
        return button;
    };
    // Both buttons share one place and one of them is visible; updateSocialButtons swaps them
    // later.
    const bool loggedIn = settings_->isLoggedToFabo();
    loginButton_ = addSocialButton("", kMenuLogin, !loggedIn);
    inviteButton_ = addSocialButton(Localization::getStr("requestfriend"), kMenuInvite, loggedIn);
}

void MenuSceneQuellara::addCharacterCarousel() {
    const auto [width, height] = getContentSize();
    // With ads the carousel is lifted clear of the banner. On a window 1000 high it reaches from
    // 165 to 915 and its frame from 185 to 895; without ads it takes the full height, with the
    // frame from 100 to 900.
    const Rect box = adsEnabledAtSetUp_ ? Rect(0.32f * width, 0.165f * height, 0.36f * width, 0.75f * height)
                                        : Rect(0.32f * width, 0, 0.36f * width, height);
    const float inset = (adsEnabledAtSetUp_ ? 0.02f : 0.1f) * height;
    characterMenu_ =
        SlideMenu::create(box.minX(), box.minY(), box.size.width, box.size.height, this, kCharacterCarousel);
    playLayer_->addChild(characterMenu_, kCarouselZ);
    characterMenu_->setDarkenUnselected(true);
    // On a wide screen the neighbours stand inside the frame, whose edges would cut them and their names and prices:
    // they fade away entirely as they leave the centre.
    characterMenu_->setFadeOutUnselected(true);
    characterMenu_->setFadeUnselectedWords(true);
    updateCharacterMenu();
    characterMenu_->activate(false, 40, 0.9f, 0.7f, false);

    addFrame(characterMenu_, inset, kMenuPreviousCharacter);
    // The title is centred on the frame's upper edge, hence the same inset as the frame.
    addTitle(playLayer_, "choosecharacter", {box.centre().x, box.maxY() - inset},
             {box.size.width, 0.15f * box.size.height});
    addPageMarkers(characterMenu_, inset, false);
}

void MenuSceneQuellara::addPetCarousel() {
    const auto [width, height] = getContentSize();
    petMenu_ = SlideMenu::create(0.76f * width, 0.26f * height, 0.2f * width, 0.55f * height, this, kPetCarousel);
    playLayer_->addChild(petMenu_, kCarouselZ);
    petMenu_->setFadeUnselected(true);
    updatePetMenu();
    petMenu_->activate(false, 25, 0.8f, 0.9f, false);

    const Rect box = petMenu_->getBoundingBox();
    addFrame(petMenu_, 0, kMenuPreviousPet);
    addTitle(playLayer_, "choosepet", {box.centre().x, box.maxY()}, {0.2f * width, 0.1925f * height});
    addPageMarkers(petMenu_, 0, true);
}

void MenuSceneQuellara::addPlayButtons() {
    const Proportions& proportions = proportionsOf(settings_);
    const PlomButton* play =
        addPlayButton(playLayer_, playButtonPos_, proportions.playButtonScale, this, kMenuPlay, kMainPlayButtonZ);
    // Stands one play button's width to the left, measured from the button just made, and is drawn
    // beneath it where the two overlap.
    addImageButton(playLayer_, "buttons/button_play_kidsmode.png", playButtonPos_ - Vec2(PU::getW(play), 0),
                   proportions.kidsModeButton, this, kMenuPlayKidsMode, kCornerButtonZ);
}

void MenuSceneQuellara::addLevelCarousel() {
    const auto [width, height] = getContentSize();
    levelMenu_ = SlideMenu::create(0.1f * width, 0.22f * height, 0.7f * width, 0.68f * height, this, kLevelCarousel);
    levelLayer_->addChild(levelMenu_, kCarouselZ);
    levelMenu_->setDarkenUnselected(true);
    levelMenu_->setFadeUnselectedWords(true);
    updateLevelMenu();
    // The slides have to be there before the carousel is activated and moved to the current level.
    // The jump is capped at the last card: level 6 with five cards gives slide 4.
    levelMenu_->activate(false, 42, 0.8f, 0.7f, false);
    // The kids level has no card.
    levelMenu_->jumpTo(std::min<int>(settings_->getCurrentLevel(), levelMenu_->getSlideCount()) - 1);

    addFrame(levelMenu_, 0, kMenuPreviousLevel);
    const Node* title =
        addTitle(levelLayer_, "chooselevel", {0.1f * width, 0.9f * height}, {0.42f * width, 0.102f * height}, 0);
    // Measures a card, so it has to follow updateLevelMenu. The cards are made again in onEnter,
    // by which time this is known.
    levelTitleOverCard_ = levelTitleOverCentredCard(*title);
    addPageMarkers(levelMenu_, 0, false);
}

// The ribbon hangs over the top of the frame, where the name of the card in the centre would reach under it.
Rect MenuSceneQuellara::levelTitleOverCentredCard(const Node& title) const {
    // Without a card there is nothing to measure, and the empty rectangle covers nothing.
    if (levelMenu_->getSlideCount() == 0) return {};
    const float scale = levelMenu_->getSelectedScale();
    const Size card = levelMenu_->getChildren().front()->getContentSize();
    // The lower left corner of the centred card as drawn. A carousel at (100, 220) of 700 by 680
    // has its centre at (450, 560); a card of 400 by 600 at scale 0.8 then has its corner at (290,
    // 320).
    const Vec2 cardCorner = levelMenu_->getPosition() + Rect({}, levelMenu_->getContentSize()).centre() -
                            Vec2(card.width, card.height) * (scale / 2);
    // Ribbon and carousel are children of the same layer, so their coordinates can be subtracted.
    // Dividing by the scale turns the result into the card's own points: with the corner above, a
    // ribbon at (90, 760) of 400 by 80 becomes (-250, 550) of 500 by 100.
    const Rect ribbon = title.getBoundingBox();
    return {(ribbon.origin - cardCorner) * (1 / scale), Size(ribbon.size.width / scale, ribbon.size.height / scale)};
}

void MenuSceneQuellara::addLevelButtons() {
    const Size size = getContentSize();
    const PlomButton* play = addPlayButton(levelLayer_, playButtonPos_, proportionsOf(settings_).playButtonScale, this,
                                           kMenuPlayLevel, kCornerButtonZ);
    addImageButton(levelLayer_, "buttons/button_exit.png", {playButtonPos_.x - PU::getW(play), 0.11f * size.height},
                   {kBackButtonScale, kBackButtonScale}, this, kMenuBack, kCornerButtonZ);

    const auto addSideButton = [&](const std::string& image, int id, float y) {
        return addImageButton(levelLayer_, image, {0.915f * size.width, y * size.height}, {0.17f, 0.17f}, this, id,
                              kSideButtonZ);
    };
    addSideButton("buttons/google_achiements.png", kMenuAchievements, 0.38f);
    // This button and the next are kept, because setKidsModeShown hides them; the achievements
    // button stays in both modes.
    tasksButton_ = addSideButton("buttons/button_achievementsGOLD.png", kMenuTaskList, 0.58f);
    scoreListButton_ = addSideButton("buttons/button_scorelist_global.png", kMenuScoreList, 0.78f);

    // Spans 0.12 to 0.68 of the width at the bottom edge, and is no taller than half a play
    // button. It stays hidden until setKidsModeShown.
    BitmapLabel* label = PU::addLabel(levelLayer_, Localization::getStr("consumable_kidsmode"), 0.4f * size.width,
                                      0.02f * size.height, 0.56f * size.width, playButtonPos_.y, 0.5f, 0);
    PU::doKidModeLabelEffect(label);
    label->setVisible(false);
    kidsModeLabel_ = label;
}

void MenuSceneQuellara::addPageMarkers(SlideMenu* carousel, float inset, bool exactlyCentred) {
    auto* markers = make<PageMarkers>(carousel, 0.05f * getContentSize().height, proportionsOf(settings_).nibFactor,
                                      exactlyCentred);
    // The inset puts the markers on the frame's lower edge and not on the carousel's.
    markers->setPosition(PU::getCenterX(carousel), PU::getPosOfBottomEdge(carousel) + inset);
    // They belong to the carousel's parent, so they do not scroll with the slides; update goes
    // through this list on each frame to have them follow the carousel.
    pageMarkers_.push_back(carousel->getParent()->addChild(markers, kMarkersZ));
}

}  // namespace aiora
