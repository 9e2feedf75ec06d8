#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/text/BitmapLabel.h"

namespace engine {
class Node;
class Sprite;
class SystemLabel;
struct Touch;
}  // namespace engine

namespace aiora {

// The toolkit that every screen is laid out with: measuring, fitting and placing nodes, eases and pulses.
// It also holds the seeded generator for scenery that must look the same whenever it is drawn again.
class PU {
public:
    PU() = delete;

    static void setRandomSeed(int seed);
    // 0 to 2^31 - 1.
    static int getRandom();
    // 0 to 1, both included.
    static float getRandomF();

    // Sizes and edges as shown, in the parent's space.
    static float getW(const engine::Node* node);
    static float getH(const engine::Node* node);
    static engine::Size getSizeInPixels(const engine::Node* node);
    static float getPosOfLeftEdge(const engine::Node* node);
    static float getPosOfBottomEdge(const engine::Node* node);
    static float getPosOfRightEdge(const engine::Node* node);
    static float getCenterX(const engine::Node* node);
    static float getCenterY(const engine::Node* node);

    // Fitting into a box in points, or into the fraction (fw, fh) of a reference node. Each returns the node.
    static engine::Node* scaleNodeMaxSize(engine::Node* node, float maxW, float maxH);
    static engine::Node* scaleNodeMaxSizeNoAspect(engine::Node* node, float w, float h);
    static engine::Node* scaleNode(const engine::Node* reference, engine::Node* node, float fw, float fh);
    static engine::Node* scaleNodeNoAspect(const engine::Node* reference, engine::Node* node, float fw, float fh);
    // Keeps the node's shape, and lets it stick out of the box rather than leave a gap.
    static engine::Node* scaleNodeToCover(engine::Node* node, float w, float h);
    static engine::Sprite* createScaledSprite(const std::string& image, const engine::Node* reference, float fw,
                                              float fh);

    // The scales that a wrapped text tries, largest first, each a step below the one before. It wraps anew at every
    // scale, so that the one at which it fits cannot be reckoned beforehand.
    struct ShrinkSteps {
        float largest, step;
        int most;
    };
    // Sets the node's scale to unit times the first of those factors at which it fits, or else the last.
    static void shrinkInSteps(engine::Node& node, float unit, ShrinkSteps steps, const std::function<bool()>& fits);

    // Each builder creates a node, fits it, anchors it at (ax, ay), puts it at (x, y) and adds it to the parent.
    // The parent may be null, except for addSprite, whose box is a fraction of it.
    static engine::SystemLabel* addLabelTTF(engine::Node* parent, const std::string& text, const std::string& fontName,
                                            float fontSize, float x, float y, float maxW, float maxH, float ax = 0.5f,
                                            float ay = 0.5f, int z = 0);
    static engine::BitmapLabel* addLabel(engine::Node* parent, const std::string& text, float x, float y, float maxW,
                                         float maxH, float ax = 0.5f, float ay = 0.5f, int z = 0,
                                         engine::TextAlignment alignment = engine::TextAlignment::Left);
    static engine::BitmapLabel* addLabelCentered(engine::Node* parent, const std::string& text, float x, float y,
                                                 float maxW, float maxH, float ax = 0.5f, float ay = 0.5f, int z = 0);
    static engine::BitmapLabel* addLabelRight(engine::Node* parent, const std::string& text, float x, float y,
                                              float maxW, float maxH, float ax = 0.5f, float ay = 0.5f, int z = 0);
    static engine::BitmapLabel* addLabelMultiline(engine::Node* parent, const std::string& text, float x, float y,
                                                  float wrapW, float maxH, float ax = 0.5f, float ay = 0.5f, int z = 0);
    static engine::Sprite* addSpriteMaxSize(engine::Node* parent, const std::string& image, float x, float y,
                                            float maxW, float maxH, float ax = 0.5f, float ay = 0.5f, int z = 0);
    static engine::Sprite* addSpriteMaxSizeNoAspect(engine::Node* parent, const std::string& image, float x, float y,
                                                    float w, float h, float ax = 0.5f, float ay = 0.5f, int z = 0);
    static engine::Sprite* addSprite(engine::Node* parent, const std::string& image, float x, float y, float fw,
                                     float fh, float ax = 0.5f, float ay = 0.5f, int z = 0);
    static engine::Node* addNode(engine::Node* parent, float x, float y, float w, float h, float ax = 0.5f,
                                 float ay = 0.5f);
    // A background of any width: the two ends of the picture (capWidth pixels each) keep their shape.
    static engine::Node* addCappedXBg(engine::Node* parent, const std::string& image, int capWidth, float x, float y,
                                      float w, float h, float ax = 0.5f, float ay = 0.5f, int z = 0);

    static float easeInOut(float t);
    static float easeIn(float t);
    static float easeOut(float t);
    static float sinInOut(float t);
    static float sinOut(float t);
    static float limit(float value, float low, float high);

    static bool touchInside(const engine::Node* node, const engine::Touch& touch);

    static bool isSmallFont();
    static std::string getDefaultFont();
    static std::string getNumbersFont();
    static std::string coinString(int amount);
    static std::string coinChar();

    // Pulses: the scale goes to b, then to a, each in `duration` seconds. The first two multiply the node's scale.
    static void throbbingAnim(engine::Node* node, float a, float b, float duration);
    static void throbbingAnimOnce(engine::Node* node, float a, float b, float duration);
    static void throbbingAnimOnceAbsoluteScale(engine::Node* node, float a, float b, float duration);
    static void doKidModeLabelEffect(engine::BitmapLabel* label);

    static void gotoGameInStore();
};

}  // namespace aiora
