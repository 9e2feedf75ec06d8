/*
 * Supplies screens with seeded random numbers, easing curves, touch tests, font names, coin texts
 * and scale pulses. The random functions share one file-wide state that every draw advances, so a
 * repeatable result needs the seed set first and the draws made in the same order. The pulses all
 * go through throb, which turns a base scale and two factors into a pair of eased steps.
 */
#include "ui/PU.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "app/BuildConfig.h"
#include "app/Settings.h"
#include "engine/actions/Actions.h"
#include "platform/URLHelper.h"
#include "ui/Localization.h"
#include "ui/Motion.h"

namespace aiora {

using namespace engine;

namespace {

constexpr std::size_t kMaxCoinStringBytes = 19;

constexpr std::array kKidsModeColors{
    Color{255, 0, 150}, Color{255, 150, 0}, Color{255, 255, 0}, Color{0, 188, 63},
    Color{0, 100, 255}, Color{120, 0, 230}, Color{210, 0, 200},
};

std::uint32_t randomState = 0;

// To `base` times b, then to `base` times a.
ActionPtr throb(Vec2 base, float a, float b, float duration) {
    const auto step = [&](float factor) { return smooth(act::scaleTo(duration, base.x * factor, base.y * factor)); };
    return act::sequence({step(b), step(a)});
}

}  // namespace

void PU::setRandomSeed(int seed) {
    randomState = static_cast<std::uint32_t>(seed);
}

int PU::getRandom() {
    // Unsigned arithmetic wraps at 2^32, so overflow is well defined here; the mask below drops
    // the top bit to keep the int from being negative.
    randomState = (randomState + 146997u) ^ 0x36738ae2u;
    return static_cast<int>((randomState * 662460363u + 11u) & 0x7fffffffu);
}

float PU::getRandomF() {
    // Divided by 65535, not 65536, so that 1 can come out too.
    return static_cast<float>((getRandom() & 0xFFFF) / 65535.0);
}

float PU::easeInOut(float t) {
    // Runs from -10 to 10: t = 0.5 gives 0.5, while t = 0 gives about 0.0005 rather than exactly
    // 0.
    const float exponent = 10 * (2 * t - 1);
    return exponent < 0 ? 0.5f * std::exp2(exponent) : 0.5f * (2 - std::exp2(-exponent));
}

float PU::easeIn(float t) {
    // The 0.001 nearly cancels 2^-10, so the curve hardly jumps just after t = 0; t = 1 gives
    // 0.999.
    return t == 0 ? 0 : std::exp2(10 * (t - 1)) - 0.001f;
}

float PU::easeOut(float t) {
    return t == 1 ? 1 : 1 - std::exp2(-10 * t);
}

float PU::sinInOut(float t) {
    return (std::cos(t * kPi) - 1) * -0.5f;
}

float PU::sinOut(float t) {
    return std::sin(t * kPi / 2);
}

float PU::limit(float value, float low, float high) {
    if (value < low) return low;
    return value > high ? high : value;
}

bool PU::touchInside(const Node* node, const Touch& touch) {
    return Rect({}, node->getContentSize()).contains(node->convertToNodeSpace(touch.location));
}

bool PU::isSmallFont() {
    return Settings::getSettingsSingleton()->isTinyScreen();
}

std::string PU::getDefaultFont() {
    return isSmallFont() ? "font_small.fnt" : "font_normal.fnt";
}

std::string PU::getNumbersFont() {
    return isSmallFont() ? "font_numbers_small.fnt" : "font_numbers.fnt";
}

std::string PU::coinString(int amount) {
    return Localization::truncate(Localization::format("coinsymbol", amount), kMaxCoinStringBytes);
}

std::string PU::coinChar() {
    return Localization::getStr("coinchar");
}

void PU::throbbingAnim(Node* node, float a, float b, float duration) {
    // The base scale is read once, here, and the steps scale to absolute values, so repeated
    // rounds do not drift.
    node->runAction(act::repeatForever(throb({node->getScale(), node->getScale()}, a, b, duration)));
}

void PU::throbbingAnimOnce(Node* node, float a, float b, float duration) {
    node->runAction(throb({node->getScaleX(), node->getScaleY()}, a, b, duration));
}

void PU::throbbingAnimOnceAbsoluteScale(Node* node, float a, float b, float duration) {
    // Base 1 ignores the node's present scale, so the pulse ends at scale a.
    node->runAction(throb({1, 1}, a, b, duration));
}

void PU::doKidModeLabelEffect(BitmapLabel* label) {
    for (std::size_t glyph = 0; glyph < label->getLayout().glyphs.size(); ++glyph) {
        // The colours repeat, so glyph 7 takes the first one again.
        label->setGlyphColor(glyph, kKidsModeColors[glyph % kKidsModeColors.size()]);
    }
}

void PU::gotoGameInStore() {
    URLHelper::openURL(std::string(config::kStoreLink));
}

}  // namespace aiora
