/*
 * Shows a text as a single texture, which `layOut` renders anew when the text changes. `draw`
 * tints that white picture with the label's colour, over shifted copies if there is an outline.
 * When rendering gives no picture, the label has no size and draws nothing.
 */
#include "engine/text/SystemLabel.h"

#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/text/SystemFont.h"

namespace engine {

SystemLabel* SystemLabel::create(std::string_view text, std::string_view /*fontName*/, float fontSize) {
    return make<SystemLabel>(text, fontSize);
}

SystemLabel::SystemLabel(std::string_view text, float fontSize) : Label(text), fontSize_(fontSize) {
    layOut();
}

// Needs no new layout, as the rim is drawn from the same texture and does not enlarge the content
// size.
void SystemLabel::setOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
}

// Stamps the picture every 30 degrees round a circle whose radius is the outline's width. At
// opacity 128 each copy gets 255 * (128/255)^4, cut to 16.
void SystemLabel::drawOutline(Canvas& canvas, const Rect& whole) const {
    constexpr int kCopies = 12;
    // The copies pile up, so they must fade faster than the letters to seem to fade with them.
    const auto opacity = static_cast<int>(255 * std::pow(static_cast<float>(getOpacity()) / 255, 4.0f));
    for (int i = 0; i < kCopies; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kCopies;
        const Rect place(Vec2(std::cos(angle), std::sin(angle)) * outlineWidth_, texture_->getPixelSize());
        canvas.drawRect(*texture_, place, whole, premultiply(outlineColor_, opacity));
    }
}

void SystemLabel::draw(Canvas& canvas) {
    if (!texture_) return;
    const Rect whole({}, texture_->getPixelSize());
    if (outlineWidth_ > 0) drawOutline(canvas, whole);
    canvas.drawRect(*texture_, whole, whole, premultiply(getColor(), getOpacity()));
}

void SystemLabel::layOut() {
    // The size is cut to whole pixels: 17.9 asks for 17.
    const auto image = renderSystemText(getString(), static_cast<int>(fontSize_));
    texture_ = image ? Texture::create(*image) : nullptr;
    setContentSize(texture_ ? texture_->getPixelSize() : Size());
}

}  // namespace engine
