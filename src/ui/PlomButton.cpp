/*
 * Turns touches on a picture or text into a press look, an optional sound and a call to a
 * listener. A touch that begins on a live button sets pressed_, sliding off clears it, and lifting
 * the finger while it is still set completes the press. showLook is the place where state becomes
 * visible: it picks the image and scales image and label, driven by the press for plain buttons
 * and by toggleState_ for toggles.
 */
#include "ui/PlomButton.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "ui/Audio.h"
#include "ui/IPlomButtonListener.h"
#include "ui/PU.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kOwnTextZ = 1;
constexpr int kLabelZ = 10;

Node* spriteOrNull(const std::string& image) {
    return image.empty() ? nullptr : Sprite::create(image);
}

}  // namespace

PlomButton* PlomButton::create(Node* normal, Node* selected, float x, float y, IPlomButtonListener* listener, int id) {
    auto* button = make<PlomButton>(normal, selected, listener, id);
    button->setPosition(x, y);
    return button;
}

PlomButton* PlomButton::create(const std::string& normalImage, const std::string& selectedImage, float x, float y,
                               IPlomButtonListener* listener, int id) {
    return create(spriteOrNull(normalImage), spriteOrNull(selectedImage), x, y, listener, id);
}

PlomButton* PlomButton::createTextButton(const std::string& normalImage, const std::string& selectedImage,
                                         const std::string& text, float margin, float x, float y,
                                         IPlomButtonListener* listener, int id, float minWidth, int capWidth) {
    BitmapLabel* label = BitmapLabel::create(text, PU::getDefaultFont(), 0, TextAlignment::Centre);
    // Two margins on each side, but one above and one below: a 200 x 40 label with margin 20 needs
    // 280 x 80, and a minWidth of 290 widens that to 290 x 80.
    const float width = std::max(minWidth, PU::getW(label) + 4 * margin);
    const float height = PU::getH(label) + 2 * margin;
    const auto background = [&](const std::string& image) {
        return image.empty() ? nullptr : PU::addCappedXBg(nullptr, image, capWidth, 0, 0, width, height);
    };
    PlomButton* button = create(background(normalImage), background(selectedImage), x, y, listener, id);
    button->label_ = button->addChild(label, kOwnTextZ);
    return button;
}

PlomButton::PlomButton(Node* normal, Node* selected, IPlomButtonListener* listener, int id)
    : listener_(listener), identifier_(id) {
    setAnchorPoint({0, 0});
    setTouchMode(TouchMode::OneByOne);
    if (normal) {
        normalImage_ = addImage(normal);
        // The image may arrive already scaled, so its scale is kept as the resting one that a
        // press multiplies.
        baseScale_ = {normal->getScaleX(), normal->getScaleY()};
        setContentSize(PU::getSizeInPixels(normal));
    }
    // The same node given twice is added only once, and the button then just grows when pressed.
    if (selected && selected != normal) selectedImage_ = addImage(selected);
    showLook(false);
}

Node* PlomButton::addImage(Node* image) {
    image->setAnchorPoint({0.5f, 0.5f});
    return addChild(image);
}

void PlomButton::setToggleState(bool on) {
    toggleState_ = on;
    showLook(on);
}

void PlomButton::setSelectedScale(float scale) {
    pressedScale_ = scale;
    // Applied at once, because showLook leaves a toggle's selected image at the scale it has.
    if (selectedImage_) selectedImage_->setScale(scale * baseScale_.x, scale * baseScale_.y);
}

void PlomButton::setTouchPaddings(float left, float top, float right, float bottom) {
    touchMargins_ = {left, top, right, bottom};
}

void PlomButton::setLabel(Node* label) {
    removeChild(label_);
    label_ = label;
    if (label) addChild(label, kLabelZ);
}

void PlomButton::setTextScaleRatio(float ratio) {
    textScaleRatio_ = ratio;
    if (label_) label_->setScale(ratio);
}

void PlomButton::showLook(bool selected) {
    const float scale = selected ? pressedScale_ : 1;
    const Vec2 imageScale = baseScale_ * scale;
    // The normal image hides only when a selected one can stand in for it.
    if (normalImage_) normalImage_->setVisible(!selected || !selectedImage_);
    if (selectedImage_) {
        selectedImage_->setVisible(selected);
        if (!toggleButton_) selectedImage_->setScale(imageScale.x, imageScale.y);
    } else if (normalImage_) {
        normalImage_->setScale(imageScale.x, imageScale.y);
    }
    // Replaces whatever scale the label came with: ratio 0.5 pressed at 1.1 gives 0.55.
    if (label_) label_->setScale(scale * textScaleRatio_);
}

void PlomButton::setPressed(bool pressed) {
    pressed_ = pressed;
    // A toggle's look shows its state, and not the finger.
    if (!toggleButton_) showLook(pressed);
}

// Without a listener nothing can refuse the press; otherwise the listener may turn it down by id,
// and it is asked anew in each touch phase.
bool PlomButton::isLive() {
    return enabled_ && isVisible() && getParent() && getParent()->isVisible() &&
           (!listener_ || listener_->plomButtonPressable(identifier_));
}

Rect PlomButton::pictureArea() const {
    const auto [width, height] = getContentSize();
    return {-width / 2, -height / 2, width, height};
}

Rect PlomButton::getPictureBox() const {
    return getTransformToParent().apply(pictureArea());
}

bool PlomButton::contains(const Touch& touch) const {
    const Rect picture = pictureArea();
    const auto [left, top, right, bottom] = touchMargins_;
    // Margins are in the button's own units, so they scale with it. A 100 x 40 picture with only a
    // left margin of 10 spans x from -60 to 50.
    const Rect area(picture.minX() - left, picture.minY() - bottom, picture.size.width + left + right,
                    picture.size.height + bottom + top);
    return area.contains(convertToNodeSpace(touch.location));
}

bool PlomButton::onTouchBegan(const Touch& touch) {
    if (!isLive() || !isVisibleWithAncestors() || !contains(touch)) return false;
    setPressed(true);
    return true;
}

void PlomButton::onTouchMoved(const Touch& touch) {
    // Sliding off lets go for good: only onTouchBegan presses, so coming back with the same finger
    // does nothing.
    if (isLive() && pressed_ && !contains(touch)) setPressed(false);
}

void PlomButton::onTouchEnded(const Touch& touch) {
    if (!isLive() || !pressed_ || !contains(touch)) return;
    setPressed(false);
    if (toggleButton_) setToggleState(!toggleState_);
    if (useSound_) Audio::getAudio()->playSound(SOUND_NAPPI);
    // Last of all, because the listener may remove this button.
    if (listener_) listener_->plomButtonPressed(identifier_);
}

}  // namespace aiora
