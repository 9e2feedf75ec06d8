/*
 * Builds a notice as a dimming layer over the running scene, with a framed box of text in its
 * middle. Notice::show finds the previous notice by its tag and replaces it, so one at most is up.
 * The notice then removes itself, either at a touch or on the first drawing after its deadline.
 */
#include "Notice.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "engine/scene/Director.h"
#include "engine/text/SystemLabel.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kFrontmost = std::numeric_limits<int>::max();
constexpr int kNoticeTag = 1;
constexpr float kFontSize = 30, kLineHeight = 44, kMargin = 36, kBorder = 5;
constexpr Color kBlue{24, 74, 124}, kGold{240, 190, 70}, kCream{255, 246, 224};

Node* block(Color color, Size size) {
    Node* node = ColorLayer::create(color, 255);
    node->setContentSize(size);
    return node;
}

// The first line is the heading.
Node* textBox(const std::string& text) {
    // The labels hang down from this node's origin, as the height is known only after the last
    // line. Two lines sit at -22 and -66 and make 88, so the face is 160 high and the origin goes
    // to 124, 36 below its top.
    Node* lines = Node::create();
    float width = 0, height = 0;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line); height += kLineHeight) {
        Node* label = lines->addChild(SystemLabel::create(line, "", kFontSize));
        // The height is zero only for the first line, as it grows after each one, even a blank
        // one.
        label->setColor(height == 0 ? kGold : kCream);
        label->setPositionY(-height - kLineHeight / 2);
        width = std::max(width, label->getContentSize().width);
    }
    Node* box = block(kGold, {width + 2 * (kMargin + kBorder), height + 2 * (kMargin + kBorder)});
    Node* face = box->addChild(block(kBlue, {width + 2 * kMargin, height + 2 * kMargin}));
    face->setPosition(kBorder, kBorder);
    face->addChild(lines)->setPosition(kMargin + width / 2, kMargin + height);
    return box;
}

}  // namespace

void Notice::show(const std::string& text) {
    Scene* scene = Director::get().getRunningScene();
    // With no scene to stand on, the text is dropped.
    if (!scene) return;
    scene->removeChild(scene->getChildByTag(kNoticeTag));
    scene->addChild(make<Notice>(text), kFrontmost, kNoticeTag);
}

Notice::Notice(const std::string& text)
    : deadline_(std::chrono::steady_clock::now() + std::chrono::milliseconds(3000 + 60 * text.size())) {
    setColor(kBlack);
    setOpacity(130);
    setTouchMode(TouchMode::OneByOne);

    Node* box = addChild(textBox(text));
    const Size window = getContentSize(), size = box->getContentSize();
    box->setIgnoreAnchorForPosition(false);
    box->setPosition(window.width / 2, window.height / 2);
    // The smallest factor wins, so the box never fills more than 92% of either side. In a layout
    // of 1280x720, a box 1500 wide shrinks to about 0.79.
    box->setScale(
        std::min({window.height / 720, 0.92f * window.width / size.width, 0.92f * window.height / size.height}));
}

bool Notice::onTouchBegan(const Touch& /*touch*/) {
    removeFromParent();
    return true;
}

void Notice::visit(Canvas& canvas) {
    ColorLayer::visit(canvas);
    // Removal comes last, since nothing here may rely on the notice after it.
    if (std::chrono::steady_clock::now() > deadline_) removeFromParent();
}

}  // namespace aiora
