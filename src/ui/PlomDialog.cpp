#include "ui/PlomDialog.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"
#include "ui/PlomLabel.h"

namespace aiora {

using namespace engine;

struct PlomDialogVariables {
    Ref<PlomDialog> childDialog;
    std::vector<Ref<PlomButton>> rowButtons;
    Ref<PlomButton> closeButton;
    Ref<Node> title;
    Ref<Node> titleBackground;
    Ref<Node> body;
    Ref<Node> thumb;
    Ref<Sprite> dimmer;
    std::string bodyText;
    bool bigThumb = false;
    bool disabled = false;
    bool closing = false;
};

namespace {

enum ZOrder { kDimmerZ = -50, kTitleBackgroundZ = 4, kTitleZ = 5, kCloseButtonZ = 100 };

constexpr int kDimmerOpacity = 128;
// Between the body and the title or the buttons, in the dialog's heights.
constexpr float kBodyMargin = 0.03f;
// How far the rosettes of the frame's corners reach in from its sides, in the dialog's widths.
constexpr float kRosetteReach = 0.046f;

// In the pixels of their pictures.
constexpr int kTitleCapWidth = 62;
constexpr int kButtonCapWidth = 87;
// In the pixels of the normal font.
constexpr float kButtonMargin = 20;
constexpr float kMinButtonWidth = 290;
// How many times smaller the small font's lines are. The smallest screens draw their text with it, and a body or a
// button that is measured in its lines would otherwise come out that much smaller there than at any other size.
constexpr float kSmallFontBoost = 2.5f;

float fontBoost() {
    return PU::isSmallFont() ? kSmallFontBoost : 1;
}

// In fractions of the dialog.
struct BodyLayout {
    float wrapWidth, maxHeight;
    TextAlignment alignment;
    Vec2 anchor, position;
};

constexpr BodyLayout kBodyAlone{0.85f, 0.68f, TextAlignment::Centre, {0.5f, 0.5f}, {0.5f, 0.5f}};
constexpr BodyLayout kBodyBesideThumb{0.53f, 0.68f, TextAlignment::Left, {0, 0.5f}, {0.38f, 0.5f}};
constexpr BodyLayout kBodyBelowThumb{0.8f, 0.25f, TextAlignment::Centre, {0.5f, 0.5f}, {0.5f, 0.26f}};

// Step by step, since the text wraps anew at every scale. Only the height counts: a text too long for the smallest
// step is left to overflow. The threshold weighs the lines as the label reckons them, one more than a centred text
// has; the room between the title and the buttons weighs the lines that are drawn.
void shrinkToFit(PlomLabel& label, float threshold, float room) {
    constexpr PU::ShrinkSteps kBodySteps{1.4f, 0.07f, 18};
    PU::shrinkInSteps(label, winSize().height / 800 * fontBoost(), kBodySteps,
                      [&] { return label.getRealH() < threshold && PU::getH(&label) < room; });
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

PlomDialog::PlomDialog() : variables_(std::make_unique<PlomDialogVariables>()) {}

PlomDialog::~PlomDialog() {
    PlomDialogVariables& v = *variables_;
    for (PlomButton* button : v.rowButtons) button->setCallback(nullptr);
    if (v.closeButton) v.closeButton->setCallback(nullptr);
}

void PlomDialog::initDialog(IDialogParent* parent, IPlomButtonListener* listener) {
    host_ = parent;
    listener_ = listener;
}

void PlomDialog::layOutIn(IDialogParent& parent, Vec2 sizeRatio) {
    PlomDialogVariables& v = *variables_;
    const Size outer = parent.getContentSize();
    const Size size(outer.width * sizeRatio.x, outer.height * sizeRatio.y);
    const Vec2 corner((outer.width - size.width) / 2, (outer.height - size.height) / 2);
    setContentSize(size);
    setAnchorPoint({0, 0});
    setPosition(corner);

    // Three windows across, so that it covers the screen wherever the parent lies.
    const Size window = winSize();
    v.dimmer = PU::addSpriteMaxSizeNoAspect(this, "fadeout.png", -corner.x - window.width, -corner.y - window.height,
                                            3 * window.width, 3 * window.height, 0, 0, kDimmerZ);
    v.dimmer->setOpacity(kDimmerOpacity);
    v.dimmer->setVisible(false);
    PU::addSpriteMaxSizeNoAspect(this, "shopbg.png", 0, 0, size.width, size.height, 0, 0);
}

Node* PlomDialog::setTitle(const std::string& text) {
    PlomDialogVariables& v = *variables_;
    const auto [width, height] = getContentSize();
    removeChild(v.title);
    removeChild(v.titleBackground);
    const Vec2 centre(0.5f * width, 0.93f * height);
    v.title = PU::addLabel(this, text, centre.x, centre.y, 0.8f * width, 0.16f * height, 0.5f, 0.5f, kTitleZ);
    const Size shown = PU::getSizeInPixels(v.title);
    v.titleBackground =
        PU::addCappedXBg(this, "buttons/titlebg2.png", kTitleCapWidth, centre.x, centre.y, shown.width + shown.height,
                         1.2f * shown.height, 0.5f, 0.5f, kTitleBackgroundZ);
    if (v.body) rebuildBody();
    return v.title;
}

void PlomDialog::setBody(const std::string& text) {
    variables_->bodyText = text;
    rebuildBody();
}

void PlomDialog::setThumb(Node* thumb, bool big) {
    PlomDialogVariables& v = *variables_;
    const auto [width, height] = getContentSize();
    removeChild(v.thumb);
    v.thumb = addChild(thumb);
    v.bigThumb = big;
    thumb->setAnchorPoint({0.5f, 0.5f});
    if (big) {
        PU::scaleNode(this, thumb, 0.8f, 0.48f)->setPosition(0.5f * width, 0.57f * height);
    } else {
        PU::scaleNode(this, thumb, 0.29f, 0.6f)->setPosition(0.22f * width, 0.5f * height);
    }
    rebuildBody();
}

void PlomDialog::rebuildBody() {
    PlomDialogVariables& v = *variables_;
    const auto [width, height] = getContentSize();
    const BodyLayout& layout = !v.thumb ? kBodyAlone : v.bigThumb ? kBodyBelowThumb : kBodyBesideThumb;
    PlomLabel* label = PlomLabel::create(v.bodyText, PU::getDefaultFont(), layout.wrapWidth * width, layout.alignment);
    removeChild(v.body);
    v.body = label;
    if (!label) return;
    // The body under a big picture has its own small threshold; one in the middle could reach the title and buttons.
    const float room = v.bigThumb ? std::numeric_limits<float>::infinity() : roomForBody(layout.position.y * height);
    shrinkToFit(*label, layout.maxHeight * height, room);
    label->setAnchorPoint(layout.anchor);
    label->setPosition(layout.position.x * width, layout.position.y * height);
    addChild(label);
}

// A centred body keeps a margin from the title's ribbon above it and from the row of buttons below it.
float PlomDialog::roomForBody(float centreY) const {
    const PlomDialogVariables& v = *variables_;
    const float margin = kBodyMargin * getContentSize().height;
    float top = getContentSize().height;
    float bottom = 0;
    if (v.titleBackground) top = v.titleBackground->getBoundingBox().minY();
    for (const PlomButton* button : v.rowButtons) bottom = std::max(bottom, button->getPictureBox().maxY());
    return 2 * (std::min(top - centreY, centreY - bottom) - margin);
}

void PlomDialog::setDarkenBg(bool on) {
    if (variables_->dimmer) variables_->dimmer->setVisible(on);
}

void PlomDialog::addClosebutton(int id) {
    PlomDialogVariables& v = *variables_;
    const auto [width, height] = getContentSize();
    v.closeButton = PlomButton::create("buttons/button_close.png", "", 0.95f * width, 0.05f * height, this,
                                       id == kCloseByItself ? kOwnCloseId : id);
    PU::scaleNodeMaxSize(v.closeButton, 0.18f * width, maxButtonHeight());
    addChild(v.closeButton, kCloseButtonZ);
}

PlomButton* PlomDialog::addTextButton(const std::string& text, int id) {
    // The margin and the least width keep to the text's size, so that a button has the same shape in either font.
    const float boost = fontBoost();
    return addRowButton(PlomButton::createTextButton("buttons/buttonbg.png", "", text, kButtonMargin / boost, 0, 0,
                                                     this, id, kMinButtonWidth / boost, kButtonCapWidth));
}

PlomButton* PlomDialog::addButton(const std::string& normalImage, const std::string& selectedImage, int id) {
    return addRowButton(PlomButton::create(normalImage, selectedImage, 0, 0, this, id));
}

PlomButton* PlomDialog::addRowButton(PlomButton* button) {
    button->setSelectedScale(1.2f);
    variables_->rowButtons.emplace_back(addChild(button));
    updateButtonLayout();
    return button;
}

void PlomDialog::updateButtonLayout() {
    const auto [width, height] = getContentSize();
    const float gaps = static_cast<float>(variables_->rowButtons.size()) - 1;
    const float step = 0.6f * width / std::max(gaps, 1.0f);
    float x = (gaps > 0 ? 0.2f : 0.5f) * width;
    for (PlomButton* button : variables_->rowButtons) {
        // The outer buttons of a row stand between the rosettes of the bottom corners, also in a narrow dialog.
        const float room = 2 * (std::min(x, width - x) - kRosetteReach * width);
        PU::scaleNodeMaxSize(button, std::min(step, room), maxButtonHeight())->setPosition(x, 0.06f * height);
        x += step;
    }
    if (variables_->body) rebuildBody();
}

void PlomDialog::show() {
    if (host_) host_->disable();
}

void PlomDialog::closeThisOrChildDialog() {
    PlomDialogVariables& v = *variables_;
    if (v.childDialog) {
        v.childDialog->closeThisOrChildDialog();
    } else if (host_) {
        v.closing = true;
        host_->enable();
        removeFromParent();
    }
}

bool PlomDialog::isClosing() const {
    return variables_->closing;
}

PlomDialog* PlomDialog::getChildDialog() const {
    return variables_->childDialog.get();
}

void PlomDialog::addChildDialog(PlomDialog* dialog) {
    PlomDialogVariables& v = *variables_;
    if (v.childDialog && v.childDialog != dialog) v.childDialog->removeFromParent();
    v.childDialog = dialog;
    if (!dialog->getParent()) addChild(dialog, kZOrder);
}

void PlomDialog::disable() {
    variables_->disabled = true;
    setButtonsVisible(false);
}

void PlomDialog::enable() {
    variables_->childDialog.reset();
    variables_->disabled = false;
    setButtonsVisible(true);
}

void PlomDialog::setButtonsVisible(bool visible) {
    PlomDialogVariables& v = *variables_;
    for (PlomButton* button : v.rowButtons) button->setVisible(visible);
    if (v.closeButton) v.closeButton->setVisible(visible);
}

void PlomDialog::plomButtonPressed(int id) {
    PlomDialogVariables& v = *variables_;
    if (v.childDialog) return v.childDialog->plomButtonPressed(id);
    if (v.disabled) return;
    if (id == kOwnCloseId) {
        closeThisOrChildDialog();
    } else if (listener_) {
        listener_->plomButtonPressed(id);
    }
}

bool PlomDialog::plomButtonPressable(int id) {
    if (variables_->childDialog) return variables_->childDialog->plomButtonPressable(id);
    return std::ranges::any_of(getChildren(), [id](const Node* child) {
        const auto* button = dynamic_cast<const PlomButton*>(child);
        return button && button->getIdentifier() == id;
    });
}

}  // namespace aiora
