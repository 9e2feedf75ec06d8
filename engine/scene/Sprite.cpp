#include "engine/scene/Sprite.h"

#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::create(std::string_view file) {
    return create(TextureCache::get().load(file));
}

Sprite* Sprite::create(std::string_view file, const Rect& rect) {
    return create(TextureCache::get().load(file), rect);
}

Sprite* Sprite::create(Texture* texture) {
    return texture ? create(texture, {{}, texture->getContentSize()}) : create();
}

Sprite* Sprite::create(Texture* texture, const Rect& rect) {
    return create(SpriteFrame{texture, rect});
}

Sprite* Sprite::create(const SpriteFrame& frame) {
    Sprite* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

void Sprite::setTextureRect(const Rect& rect) {
    const float factor = Director::get().getContentScaleFactor();
    rect_ = rect;
    pixels_ = {rect.origin * factor, rect.size * factor};
    setContentSize(rect.size);
}

void Sprite::setFrame(const SpriteFrame& frame) {
    texture_ = frame.texture;
    setTextureRect(frame.rect);
}

void Sprite::draw(Canvas& canvas) {
    if (!texture_) return;
    canvas.drawRect(*texture_, {{}, rect_.size}, pixels_, premultiply(getColor(), getOpacity(), additive_));
}

}  // namespace engine
