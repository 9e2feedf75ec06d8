/*
 * Plays a timed series of pictures, each moved by its own camera function, and then hands over to
 * the tutorial level. The constructor stacks all pictures and lights the first page, and show()
 * silences the menu and preloads the music. From then on update() measures the time on the current
 * picture, and showNextPic() moves to the next entry of INTRO_IMAGES. Running out of pictures and
 * pressing skip both end in close().
 */
#include "screens/menu/IntroScreen.h"

#include "app/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "screens/common/Backdrop.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "ui/Audio.h"
#include "ui/Localization.h"
#include "ui/Motion.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"

namespace aiora {

using namespace engine;

namespace {

enum ZOrder {
    kBackdropZ = 10,
    kPicturesZ = 20,
    kFirstPictureZ = 25,
    kSkipButtonZ = 200,
    kVignetteZ = 2000,
    kIntroZ = 10000
};

constexpr int kSkipButton = 0;
constexpr const char* kMusic = "musics/intro.mp3";

// A camera over one picture, which begins by just covering the screen. A view is a zoom and a pan; the pan runs from
// -1 to 1 between the edges of the zoomed picture.
class Shot {
public:
    // The picture's scale and size at this moment become the measure for every zoom, so a zoom of
    // 1 means the picture as it stood when the shot was made. The shot may be a temporary: its
    // actions receive finished numbers and do not refer back to it.
    Shot(Sprite& picture, Size screen, float seconds)
        : seconds(seconds),
          picture_(picture),
          screen_(screen),
          size_(PU::getSizeInPixels(&picture)),
          scale_(picture.getScale()) {}

    void startAt(float zoom, Vec2 pan, float rotation = 0) const {
        picture_.setScale(scale_ * zoom);
        picture_.setPosition(pointOf(zoom, pan));
        picture_.setRotation(rotation);
    }
    ActionPtr panTo(float duration, float zoom, Vec2 pan) const {
        return smooth(act::moveTo(duration, pointOf(zoom, pan)));
    }
    ActionPtr zoomTo(float duration, float zoom) const { return smooth(act::scaleTo(duration, scale_ * zoom)); }
    static ActionPtr levelOut(float duration) { return smooth(act::rotateTo(duration, 0)); }
    // Every call starts an action of its own on the picture, so moves given overlapping times run
    // side by side.
    void at(float time, ActionPtr action) const {
        picture_.runAction(act::sequence({act::delay(time), std::move(action)}));
    }

    const float seconds;

private:
    Vec2 pointOf(float zoom, Vec2 pan) const {
        // Gives the position of the picture's centre. With screen and picture both 100 wide, zoom
        // 1.4 leaves 40 to spare: pan 1 gives 30, which puts the picture's right edge on the
        // screen's, pan -1 gives 70 for the left edge, and pan 0 gives 50. Where nothing is to
        // spare, the pan has no effect.
        return {(screen_.width - (size_.width * zoom - screen_.width) * pan.x) / 2,
                (screen_.height - (size_.height * zoom - screen_.height) * pan.y) / 2};
    }

    Sprite& picture_;
    Size screen_;
    Size size_;
    float scale_;
};

// Where the camera is when one picture fades into the next.
constexpr Vec2 kCrossFadePan{0.4f, 1};

void holdStill(const Shot&) {}

void frameTheHarbour(const Shot& shot) {
    shot.startAt(1.4f, {1, -1});
}

void roamAndPullBack(const Shot& shot) {
    frameTheHarbour(shot);
    shot.at(2.1f, act::sequence({shot.panTo(5.1f, 1.4f, {-0.4f, 0.1f}), act::delay(1.5f), shot.panTo(2.5f, 1.4f, {})}));
    // Starts together with the last pan: 2.1 + 5.1 + 1.5 is 8.7. Both end at 11.2, which leaves
    // 1.6 of the picture's 12.8 seconds at rest.
    shot.at(8.7f, shot.zoomTo(2.5f, 1));
}

void swingBack(const Shot& shot) {
    shot.startAt(1.5f, {}, 15);
    shot.at(0, act::together({shot.zoomTo(1.2f, 1), Shot::levelOut(1.2f)}));
}

void sweepRight(const Shot& shot) {
    shot.startAt(1.4f, {-0.5f, 0}, -10);
    shot.at(0, act::together({shot.panTo(shot.seconds, 1.4f, {0.7f, 0}), Shot::levelOut(shot.seconds)}));
}

void closeInAndCrossFade(const Shot& shot) {
    const float duration = shot.seconds - 0.5f;
    // The pan and zoom end exactly where awaitCrossFade() holds the next picture, so the two views
    // line up as one fades into the other.
    shot.at(0.5f, act::together({shot.panTo(duration, 1.4f, kCrossFadePan), shot.zoomTo(duration, 1.4f)}));
    // With 3.4 seconds the fade runs from 3.3 to 3.5, across the moment when the next picture's
    // own time begins.
    shot.at(shot.seconds - 0.1f, act::fadeOut(0.2f));
}

void awaitCrossFade(const Shot& shot) {
    shot.startAt(1.4f, kCrossFadePan);
}

void closeInAndFadeOut(const Shot& shot) {
    shot.at(0, act::together({shot.panTo(shot.seconds, 1.5f, {-0.6f, 0}), shot.zoomTo(shot.seconds, 1.5f)}));
    // The last two seconds fade to the black sheet that lies behind the pictures.
    shot.at(shot.seconds - 2, act::fadeOut(2));
}

struct Picture {
    const char* file;
    float seconds;
    void (*film)(const Shot&);
};

// The order here is the playing order. An entry too few would still compile and leave a null file
// and camera function at the end, so kPictureCount must change along with the table.
constexpr std::array<Picture, IntroScreen::kPictureCount> INTRO_IMAGES{{
    {"whitetransparent.png", 2.0f, holdStill},
    {"intro/1_512x1024.jpg", 12.8f, roamAndPullBack},
    {"intro/2_512x1024.jpg", 1.9f, swingBack},
    {"intro/3_512x1024.jpg", 2.8f, sweepRight},
    {"intro/4_512x1024.jpg", 3.4f, closeInAndCrossFade},
    {"intro/5_512x1024.jpg", 1.8f, awaitCrossFade},
    {"intro/6_512x1024.jpg", 5.0f, closeInAndFadeOut},
}};
// An index into INTRO_IMAGES, to be adjusted when entries move. It cannot be the last one, since
// showNextPic() brings up its successor in the same turn.
constexpr int kCrossFadingPicture = 4;
constexpr float kLeadInFadeSeconds = 1;

ActionPtr handHeldShake() {
    struct Jolt {
        Vec2 to;
        float seconds;
    };
    constexpr std::array<Jolt, 7> kJolts{{
        {{0, -1.5f}, 0.3f},
        {{0, 1.5f}, 0.2f},
        {{1, 1.5f}, 0.4f},
        {{-1, -0.5f}, 0.35f},
        {{0.5f, 1.5f}, 0.4f},
        {{-0.5f, -1}, 0.2f},
        {{0.5f, -2}, 0.4f},
    }};
    std::vector<ActionPtr> moves;
    moves.reserve(kJolts.size());
    // The moves go to fixed points rather than by offsets, so the loop of 2.25 seconds never
    // wanders off, however often it repeats.
    for (const Jolt& jolt : kJolts) moves.push_back(smooth(act::moveTo(jolt.seconds, jolt.to)));
    return act::repeatForever(act::sequence(std::move(moves)));
}

}  // namespace

IntroScreen* IntroScreen::create(MenuSceneQuellara* menu) {
    return menu->addChild(make<IntroScreen>(menu), kIntroZ);
}

IntroScreen::IntroScreen(MenuSceneQuellara* menu) : menu_(menu) {
    placePanel(this, menu, {1, 1});
    const auto [w, h] = getContentSize();
    addSkipButton();
    // A white picture tinted black, reaching past the screen on every side, is what shows wherever
    // the pictures are transparent.
    PU::addSpriteMaxSizeNoAspect(this, "whitebg.png", -0.02f * w, -0.02f * h, 1.1f * w, 1.1f * h, 0, 0, kBackdropZ)
        ->setColor(kBlack);
    addPictures();
    showFirstPageStill();
    addBackdrop(this, "intro/introvignette.png", 255, kVignetteZ);
    scheduleUpdate();
}

void IntroScreen::addSkipButton() {
    PlomButton* button = PlomButton::createTextButton("buttons/buttonbg.png", "", Localization::getStr("skiptask"), 15,
                                                      0, 0, this, kSkipButton, 200, 87);
    addChild(PU::scaleNode(this, button, 0.25f, 0.1f), kSkipButtonZ);
    button->setPosition(0.6f * PU::getW(button), 0.55f * PU::getH(button));
}

void IntroScreen::addPictures() {
    const auto [w, h] = getContentSize();
    Layer* picturesLayer = addChild(Layer::create(), kPicturesZ);
    // The shake moves the whole layer, leaving each picture's position to its own camera.
    picturesLayer->runAction(handHeldShake());
    for (int i = 0; i < kPictureCount; ++i) {
        // Earlier pictures lie above later ones, so fading out picture 4 uncovers picture 5
        // beneath it.
        pictures_[i] = picturesLayer->addChild(Sprite::create(INTRO_IMAGES[i].file), kFirstPictureZ - i);
        PU::scaleNodeToCover(pictures_[i], w, h)->setPosition(w / 2, h / 2);
        pictures_[i]->setVisible(false);
    }
}

// The lead-in waits for the music, and the first page rises out of the dark meanwhile, where its camera will start.
void IntroScreen::showFirstPageStill() {
    Sprite* page = pictures_[1];
    frameTheHarbour(Shot(*page, getContentSize(), INTRO_IMAGES[1].seconds));
    page->setVisible(true);
    page->setOpacity(0);
    page->runAction(act::fadeIn(kLeadInFadeSeconds));
}

void IntroScreen::show() {
    menu_->disable();
    Settings::aSendView("intro_scene");
    Audio::getAudio()->stopMusic();
    Audio::getAudio()->preLoadMusic(kMusic);
}

void IntroScreen::close() {
    // The screen neither enables the menu nor removes itself here; what follows is left to the
    // menu.
    menu_->playTutorialLevel();
}

void IntroScreen::onExit() {
    Layer::onExit();
    TextureCache::get().removeUnused();
}

float IntroScreen::getCurrentScreenTime() const {
    return INTRO_IMAGES[currentPicture_].seconds;
}

void IntroScreen::update(float dt) {
    timeOnPicture_ += dt;
    if (timeOnPicture_ > getCurrentScreenTime() + extraTime_) showNextPic();
}

void IntroScreen::showNextPic() {
    timeOnPicture_ = 0;
    // The first entry is the silent lead-in, so the music starts as it ends, together with the
    // first page.
    if (currentPicture_ == 0) Audio::getAudio()->playMusic(kMusic);
    // Tested before the index moves on, which would otherwise run past the end of pictures_.
    if (currentPicture_ == kPictureCount - 1) {
        Settings::aSendEvent("intro_screen", "intro_end", "intro_end", 0);
        return close();
    }

    for (Sprite* picture : pictures_) picture->setVisible(false);
    extraTime_ = 0;
    bringUpNextPicture();
    if (currentPicture_ == kCrossFadingPicture) {
        // Must be read between the two calls, because getCurrentScreenTime() follows
        // currentPicture_. Pictures 4 and 5 then share 3.4 + 1.8 = 5.2 seconds.
        extraTime_ = getCurrentScreenTime();
        bringUpNextPicture();
    }
}

void IntroScreen::bringUpNextPicture() {
    ++currentPicture_;
    getCurrentPic()->setVisible(true);
    runMoveActionToCurrentPic();
}

void IntroScreen::runMoveActionToCurrentPic() {
    INTRO_IMAGES[currentPicture_].film(Shot(*getCurrentPic(), getContentSize(), getCurrentScreenTime()));
}

void IntroScreen::plomButtonPressed(int id) {
    if (id != kSkipButton) return;
    Settings::aSendEvent("intro_screen", "skip_intro", "intro_screen_" + Localization::intToString(currentPicture_), 0);
    close();
}

}  // namespace aiora
