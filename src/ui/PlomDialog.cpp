#include "ui/PlomDialog.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"
#include "ui/PlomLabel.h"

namespace aiora {

using namespace engine;

namespace {

enum ZOrder { kDimmerZ = -50, kTitleBackgroundZ = 4, kTitleZ = 5, kCloseButtonZ = 100 };

// In fractions of the dialog.
struct BodyLayout {
    float wrapWidth, maxHeight;
    TextAlignment alignment;
    Vec2 anchor, position;
};

constexpr BodyLayout kBodyAlone{0.85f, 0.68f, TextAlignment::Centre, {0.5f, 0.5f}, {0.5f, 0.5f}};
constexpr BodyLayout kBodyBesideThumb{0.53f, 0.68f, TextAlignment::Left, {0, 0.5f}, {0.38f, 0.5f}};
constexpr BodyLayout kBodyBelowThumb{0.8f, 0.25f, TextAlignment::Centre, {0.5f, 0.5f}, {0.5f, 0.26f}};

// Step by step, since the text wraps anew at every scale.
void shrinkToFit(PlomLabel& label, float wrapWidth, float maxHeight) {
    constexpr int kMaxSteps = 18;
    // A word is never cut, so a long one can be too wide by itself. A glyph's overhang does not count.
    const auto fits = [&] { return label.getRealH() < maxHeight && PU::getW(&label) < 1.05f * wrapWidth; };
    const float unit = winSize().height / 800;
    float factor = 1.4f;
    label.setScale(factor * unit);
    for (int step = 0; step < kMaxSteps && !fits(); ++step) {
        factor -= 0.07f;
        label.setScale(factor * unit);
    }
}

float maxButtonHeight() {
    return 0.15f * winSize().height;
}

}  // namespace

PlomDialog* PlomDialog::create(IDialogParent* parent, IPlomButtonListener* listener, Vec2 sizeRatio) {
    auto* dialog = make<PlomDialog>();
    dialog->initDialog(parent, listener);
    parent->addChild(dialog, kZOrder);
    dialog->layOutIn(*parent, sizeRatio);
    if (auto* outer = dynamic_cast<PlomDialog*>(parent)) outer->addChildDialog(dialog);
    return dialog;
}

PlomDialog::PlomDialog() = default;

PlomDialog::~PlomDialog() {
    for (PlomButton* button : rowButtons_) button->setCallback(nullptr);
    if (closeButton_) closeButton_->setCallback(nullptr);
}

void PlomDialog::initDialog(IDialogParent* parent, IPlomButtonListener* listener) {
    host_ = parent;
    listener_ = listener;
}

void PlomDialog::layOutIn(IDialogParent& parent, Vec2 sizeRatio) {
    const Size outer = parent.getContentSize();
    const Size size(outer.width * sizeRatio.x, outer.height * sizeRatio.y);
    const Vec2 corner((outer.width - size.width) / 2, (outer.height - size.height) / 2);
    setContentSize(size);
    setAnchorPoint({0, 0});
    setPosition(corner);

    // Three windows across, so that it covers the screen wherever the parent lies.
    const Size window = winSize();
    dimmer_ = PU::addSpriteMaxSizeNoAspect(this, "fadeout.png", -corner.x - window.width, -corner.y - window.height,
                                           3 * window.width, 3 * window.height, 0, 0, kDimmerZ);
    dimmer_->setOpacity(128);
    dimmer_->setVisible(false);
    PU::addSpriteMaxSizeNoAspect(this, "shopbg.png", 0, 0, size.width, size.height, 0, 0);
}

Node* PlomDialog::setTitle(const std::string& text) {
    const auto [width, height] = getContentSize();
    removeChild(title_);
    removeChild(titleBackground_);
    const Vec2 centre(0.5f * width, 0.93f * height);
    title_ = PU::addLabel(this, text, centre.x, centre.y, 0.8f * width, 0.16f * height, 0.5f, 0.5f, kTitleZ);
    const Size shown = PU::getSizeInPixels(title_);
    titleBackground_ = PU::addCappedXBg(this, "buttons/titlebg2.png", 62, centre.x, centre.y,
                                        shown.width + shown.height, 1.2f * shown.height, 0.5f, 0.5f, kTitleBackgroundZ);
    return title_;
}

void PlomDialog::setBody(const std::string& text) {
    bodyText_ = text;
    rebuildBody();
}

void PlomDialog::setThumb(Node* thumb, bool big) {
    const auto [width, height] = getContentSize();
    removeChild(thumb_);
    thumb_ = addChild(thumb);
    bigThumb_ = big;
    thumb->setAnchorPoint({0.5f, 0.5f});
    if (big) {
        PU::scaleNode(this, thumb, 0.8f, 0.48f)->setPosition(0.5f * width, 0.57f * height);
    } else {
        PU::scaleNode(this, thumb, 0.29f, 0.6f)->setPosition(0.22f * width, 0.5f * height);
    }
    rebuildBody();
}

void PlomDialog::rebuildBody() {
    const auto [width, height] = getContentSize();
    const BodyLayout& layout = !thumb_ ? kBodyAlone : bigThumb_ ? kBodyBelowThumb : kBodyBesideThumb;
    PlomLabel* label = PlomLabel::create(bodyText_, PU::getDefaultFont(), layout.wrapWidth * width, layout.alignment);
    removeChild(body_);
    body_ = label;
    if (!label) return;
    shrinkToFit(*label, layout.wrapWidth * width, layout.maxHeight * height);
    label->setAnchorPoint(layout.anchor);
    label->setPosition(layout.position.x * width, layout.position.y * height);
    addChild(label);
}

void PlomDialog::setDarkenBg(bool on) {
    if (dimmer_) dimmer_->setVisible(on);
}

void PlomDialog::addClosebutton(int id) {
    const auto [width, height] = getContentSize();
    closeButton_ = PlomButton::create("buttons/button_close.png", "", 0.95f * width, 0.05f * height, this,
                                      id == kCloseByItself ? kOwnCloseId : id);
    PU::scaleNodeMaxSize(closeButton_, 0.18f * width, maxButtonHeight());
    addChild(closeButton_, kCloseButtonZ);
}

PlomButton* PlomDialog::addTextButton(const std::string& text, int id) {
    return addRowButton(PlomButton::createTextButton("buttons/buttonbg.png", "", text, 20, 0, 0, this, id, 290, 87));
}

PlomButton* PlomDialog::addButton(const std::string& normalImage, const std::string& selectedImage, int id) {
    return addRowButton(PlomButton::create(normalImage, selectedImage, 0, 0, this, id));
}

PlomButton* PlomDialog::addRowButton(PlomButton* button) {
    button->setSelectedScale(1.2f);
    rowButtons_.emplace_back(addChild(button));
    updateButtonLayout();
    return button;
}

void PlomDialog::updateButtonLayout() {
    const auto [width, height] = getContentSize();
    const float gaps = static_cast<float>(rowButtons_.size()) - 1;
    const float step = 0.6f * width / std::max(gaps, 1.0f);
    float x = (gaps > 0 ? 0.2f : 0.5f) * width;
    for (PlomButton* button : rowButtons_) {
        PU::scaleNodeMaxSize(button, step, maxButtonHeight())->setPosition(x, 0.06f * height);
        x += step;
    }
}

void PlomDialog::show() {
    if (host_) host_->disable();
}

void PlomDialog::closeThisOrChildDialog() {
    if (childDialog_) {
        childDialog_->closeThisOrChildDialog();
    } else if (host_) {
        closing_ = true;
        host_->enable();
        removeFromParent();
    }
}

void PlomDialog::addChildDialog(PlomDialog* dialog) {
    if (childDialog_ && childDialog_ != dialog) childDialog_->removeFromParent();
    childDialog_ = dialog;
    if (!dialog->getParent()) addChild(dialog, kZOrder);
}

void PlomDialog::disable() {
    disabled_ = true;
    setButtonsVisible(false);
}

void PlomDialog::enable() {
    childDialog_.reset();
    disabled_ = false;
    setButtonsVisible(true);
}

void PlomDialog::setButtonsVisible(bool visible) {
    for (PlomButton* button : rowButtons_) button->setVisible(visible);
    if (closeButton_) closeButton_->setVisible(visible);
}

void PlomDialog::plomButtonPressed(int id) {
    if (childDialog_) return childDialog_->plomButtonPressed(id);
    if (disabled_) return;
    if (id == kOwnCloseId) {
        closeThisOrChildDialog();
    } else if (listener_) {
        listener_->plomButtonPressed(id);
    }
}

bool PlomDialog::plomButtonPressable(int id) {
    if (childDialog_) return childDialog_->plomButtonPressable(id);
    return std::ranges::any_of(getChildren(), [id](const Node* child) {
        const auto* button = dynamic_cast<const PlomButton*>(child);
        return button && button->getIdentifier() == id;
    });
}

}  // namespace aiora
