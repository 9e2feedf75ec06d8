/*
 * Shows a picture, a logo and a loading text for a moment, then hands over to the next scene. The
 * constructor lays everything out from the layer's size and schedules update, which counts the
 * time and finally calls the factory or pops the scene.
 */
#include "ui/LoadingScene.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "ui/Localization.h"
#include "ui/PU.h"

namespace aiora {

using namespace engine;

namespace {

enum ZOrder { kLogoZ = 1, kTextZ = 3 };

constexpr float kSecondsOnShow = 0.3f;
constexpr float kLowPictureBelowWidth = 512;
// The first loading scene comes before the settings, so it cannot ask them for the font.
constexpr float kSmallFontBelowHeight = 380;

}  // namespace

Scene* LoadingScene::scene(SceneFactory factory) {
    Scene* scene = Scene::create();
    scene->addChild(make<LoadingScene>(factory));
    return scene;
}

LoadingScene::LoadingScene(SceneFactory factory) : factory_(factory) {
    addBackground();
    PU::addSprite(this, "logo.png", 0, getContentSize().height, 0.35f, 0.5f, 0, 1, kLogoZ);
    addLoadingText();
    scheduleUpdate();
}

void LoadingScene::addBackground() {
    const auto [width, height] = getContentSize();
    Sprite* picture = Sprite::create(width < kLowPictureBelowWidth ? "loadingscene_low.jpg" : "loadingscene.jpg");
    PU::scaleNodeToCover(picture, width, height);
    // Anchored at the right edge, so whatever is too wide after scaling to cover is cut off on the
    // left.
    picture->setAnchorPoint({1, 0.5f});
    picture->setPosition(width, height / 2);
    addChild(picture);
}

void LoadingScene::addLoadingText() {
    const auto [width, height] = getContentSize();
    const bool smallFont = height < kSmallFontBelowHeight;
    auto* label =
        BitmapLabel::create(Localization::getStr("loading"), smallFont ? "font_small.fnt" : "font_normal.fnt");
    label->setPosition(0.5f * width, 0.3f * height);
    // French on a screen 400 wide with the small font gives 0.7 * 400 / 800 * 2 = 0.7.
    label->setScale(Localization::size(1, 0.7f, 1, 1, 1, 1, 0.7f) * width / 800 * (smallFont ? 2.0f : 1.0f));
    addChild(label, kTextZ);
}

void LoadingScene::update(float dt) {
    // The time is tested before dt is added, so the first update never switches, however long its
    // frame was. With frames of 0.125 the sum is 0.375 after three updates, and the fourth one
    // switches.
    if (elapsed_ > kSecondsOnShow) {
        if (factory_) {
            Director::get().replaceScene(factory_());
        } else {
            Director::get().popScene();
        }
    }
    elapsed_ += dt;
}

}  // namespace aiora
