#include "engine/text/SystemLabel.h"

#include "engine/render/Canvas.h"
#include "engine/text/SystemFont.h"

namespace engine {

SystemLabel* SystemLabel::create(std::string_view text, std::string_view /*fontName*/, float fontSize) {
    return make<SystemLabel>(text, fontSize);
}

SystemLabel::SystemLabel(std::string_view text, float fontSize) : Label(text), fontSize_(fontSize) { layOut(); }

void SystemLabel::draw(Canvas& canvas) {
    if (!texture_) return;
    const Rect whole({}, texture_->getPixelSize());
    canvas.drawRect(*texture_, whole, whole, premultiply(getColor(), getOpacity()));
}

void SystemLabel::layOut() {
    const auto image = renderSystemText(getString(), static_cast<int>(fontSize_));
    texture_ = image ? Texture::create(*image) : nullptr;
    setContentSize(texture_ ? texture_->getPixelSize() : Size());
}

}  // namespace engine
