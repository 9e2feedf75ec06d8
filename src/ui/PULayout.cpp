/*
 * Measures nodes and fits them into boxes, and builds labels, sprites and backgrounds on top of
 * that. Fitting compares a node's unscaled content size with the box and replaces its scale, so
 * fitting again does not add up. The builders create a node, fit it, then pass it to place, which
 * anchors, positions and attaches it. Measurements of a node are therefore meaningful only after
 * it has been fitted.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/SystemLabel.h"
#include "ui/PU.h"

namespace aiora {

using namespace engine;

namespace {

// Wide enough that only the height limits a label which has been wrapped already.
constexpr float kAnyWidth = 999;

// An empty text or a missing picture has no extent to scale. A box that a layout leaves less than no room, as a row
// too narrow for its text, shrinks the node away: a negative scale would show it upside down and mirrored.
std::optional<float> scaleToSpan(float extent, float span) {
    if (extent <= 0) return std::nullopt;
    return std::max(span, 0.0f) / extent;
}

// Hands the node back in its own type, so that builders can return it directly. With a null parent
// the node stays unattached, and the caller has to add it.
template <class T>
T* place(T* node, Node* parent, Vec2 position, Vec2 anchor, int z) {
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    if (parent) parent->addChild(node, z);
    return node;
}

template <class T>
T* fitted(T* node, float maxW, float maxH) {
    PU::scaleNodeMaxSize(node, maxW, maxH);
    return node;
}

}  // namespace

float PU::getW(const Node* node) {
    // Counts the node's own scale but not its ancestors': a content width of 200 at scale 0.5
    // gives 100.
    return node->getContentSize().width * node->getScaleX();
}

float PU::getH(const Node* node) {
    return node->getContentSize().height * node->getScaleY();
}

Size PU::getSizeInPixels(const Node* node) {
    return {getW(node), getH(node)};
}

float PU::getPosOfLeftEdge(const Node* node) {
    // A node at x = 100 that is 40 wide with anchor 0.5 starts at 80. Rotation is not taken into
    // account.
    return node->getPositionX() - getW(node) * node->getAnchorPoint().x;
}

float PU::getPosOfBottomEdge(const Node* node) {
    return node->getPositionY() - getH(node) * node->getAnchorPoint().y;
}

float PU::getPosOfRightEdge(const Node* node) {
    return getPosOfLeftEdge(node) + getW(node);
}

float PU::getCenterX(const Node* node) {
    return getPosOfLeftEdge(node) + getW(node) / 2;
}

float PU::getCenterY(const Node* node) {
    return getPosOfBottomEdge(node) + getH(node) / 2;
}

Node* PU::scaleNodeMaxSize(Node* node, float maxW, float maxH) {
    const auto byWidth = scaleToSpan(node->getContentSize().width, maxW);
    const auto byHeight = scaleToSpan(node->getContentSize().height, maxH);
    // The smaller scale wins, so both limits hold: 200 x 50 in a 100 x 100 box gets min(0.5, 2) =
    // 0.5. Small nodes are enlarged too. A side without extent counts as infinity and drops out;
    // with neither side the old scale stays.
    if (byWidth || byHeight) node->setScale(std::min(byWidth.value_or(INFINITY), byHeight.value_or(INFINITY)));
    return node;
}

Node* PU::scaleNodeMaxSizeNoAspect(Node* node, float w, float h) {
    const Size size = node->getContentSize();
    // An axis without extent keeps the scale it had.
    node->setScale(scaleToSpan(size.width, w).value_or(node->getScaleX()),
                   scaleToSpan(size.height, h).value_or(node->getScaleY()));
    return node;
}

Node* PU::scaleNode(const Node* reference, Node* node, float fw, float fh) {
    // The content size leaves out the reference's own scale, which suits a node that becomes its
    // child.
    const Size size = reference->getContentSize();
    return scaleNodeMaxSize(node, size.width * fw, size.height * fh);
}

Node* PU::scaleNodeNoAspect(const Node* reference, Node* node, float fw, float fh) {
    const Size size = reference->getContentSize();
    return scaleNodeMaxSizeNoAspect(node, size.width * fw, size.height * fh);
}

Node* PU::scaleNodeToCover(Node* node, float w, float h) {
    scaleNodeMaxSizeNoAspect(node, w, h);
    // The larger scale covers both sides: 200 x 50 for a 100 x 100 box gives 0.5 and 2, so 2 is
    // used and it shows as 400 x 100.
    node->setScale(std::max(node->getScaleX(), node->getScaleY()));
    return node;
}

void PU::shrinkInSteps(Node& node, float unit, ShrinkSteps steps, const std::function<bool()>& fits) {
    float factor = steps.largest;
    // The scale is set before each call of fits, which may measure the node. With largest 1, step
    // 0.25 and most 2, the factors are 1, 0.75 and 0.5, and the last is kept untested.
    node.setScale(factor * unit);
    for (int step = 0; step < steps.most && !fits(); ++step) {
        factor -= steps.step;
        node.setScale(factor * unit);
    }
}

Sprite* PU::createScaledSprite(const std::string& image, const Node* reference, float fw, float fh) {
    Sprite* sprite = Sprite::create(image);
    scaleNode(reference, sprite, fw, fh);
    return sprite;
}

SystemLabel* PU::addLabelTTF(Node* parent, const std::string& text, const std::string& fontName, float fontSize,
                             float x, float y, float maxW, float maxH, float ax, float ay, int z) {
    return place(fitted(SystemLabel::create(text, fontName, fontSize), maxW, maxH), parent, {x, y}, {ax, ay}, z);
}

BitmapLabel* PU::addLabel(Node* parent, const std::string& text, float x, float y, float maxW, float maxH, float ax,
                          float ay, int z, TextAlignment alignment) {
    BitmapLabel* label = BitmapLabel::create(text, getDefaultFont(), 0, alignment);
    return place(fitted(label, maxW, maxH), parent, {x, y}, {ax, ay}, z);
}

BitmapLabel* PU::addLabelCentered(Node* parent, const std::string& text, float x, float y, float maxW, float maxH,
                                  float ax, float ay, int z) {
    return addLabel(parent, text, x, y, maxW, maxH, ax, ay, z, TextAlignment::Centre);
}

BitmapLabel* PU::addLabelRight(Node* parent, const std::string& text, float x, float y, float maxW, float maxH,
                               float ax, float ay, int z) {
    return addLabel(parent, text, x, y, maxW, maxH, ax, ay, z, TextAlignment::Right);
}

BitmapLabel* PU::addLabelMultiline(Node* parent, const std::string& text, float x, float y, float wrapW, float maxH,
                                   float ax, float ay, int z) {
    BitmapLabel* label = BitmapLabel::create(text, getDefaultFont(), wrapW);
    // The wrap at wrapW comes before the scaling, so text 300 wide that maxH scales by 0.5 shows
    // 150 wide.
    return place(fitted(label, kAnyWidth, maxH), parent, {x, y}, {ax, ay}, z);
}

Sprite* PU::addSpriteMaxSize(Node* parent, const std::string& image, float x, float y, float maxW, float maxH, float ax,
                             float ay, int z) {
    return place(fitted(Sprite::create(image), maxW, maxH), parent, {x, y}, {ax, ay}, z);
}

Sprite* PU::addSpriteMaxSizeNoAspect(Node* parent, const std::string& image, float x, float y, float w, float h,
                                     float ax, float ay, int z) {
    Sprite* sprite = Sprite::create(image);
    scaleNodeMaxSizeNoAspect(sprite, w, h);
    return place(sprite, parent, {x, y}, {ax, ay}, z);
}

Sprite* PU::addSprite(Node* parent, const std::string& image, float x, float y, float fw, float fh, float ax, float ay,
                      int z) {
    return place(createScaledSprite(image, parent, fw, fh), parent, {x, y}, {ax, ay}, z);
}

Node* PU::addNode(Node* parent, float x, float y, float w, float h, float ax, float ay) {
    Node* node = Node::create();
    node->setContentSize({w, h});
    return place(node, parent, {x, y}, {ax, ay}, 0);
}

Node* PU::addCappedXBg(Node* parent, const std::string& image, int capWidth, float x, float y, float w, float h,
                       float ax, float ay, int z) {
    Texture* texture = TextureCache::get().load(image);
    const int pictureW = static_cast<int>(texture->getContentSize().width);
    const int pictureH = static_cast<int>(texture->getContentSize().height);
    const auto slice = [&](int left, int width) { return Sprite::create(texture, Rect(left, 0, width, pictureH)); };
    // The extra point lets two caps that meet overlap instead of leaving a seam.
    const auto cap = [&](int left) { return fitted(slice(left, capWidth), w / 2 + 1, h); };

    // Stays unattached while its parts are added; the last call to place gives it the caller's
    // anchor and position.
    Node* background = addNode(nullptr, 0, 0, w, h);
    const float capW = getW(place(cap(0), background, {}, {}, 0));
    // For w = 300 and caps shown 60 wide, the middle stretches to 180. For w = 80 the same caps
    // shrink to 41 each, no room is left and the middle is skipped.
    if (const float middleW = w - 2 * capW; middleW > 0) {
        Node* middle = scaleNodeMaxSizeNoAspect(slice(capWidth, pictureW - 2 * capWidth), middleW, h);
        place(middle, background, {capW, 0}, {}, 0);
    }
    // The right cap ends flush with w: at w = 80 it starts at 39, under the left cap's end at 41.
    place(cap(pictureW - capWidth), background, {w - capW, 0}, {}, 0);
    return place(background, parent, {x, y}, {ax, ay}, z);
}

}  // namespace aiora
