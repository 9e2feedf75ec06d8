#pragma once

#include <string_view>

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// A rectangle of a texture, anchored at its centre and as large as that rectangle.
// Creation never fails: a picture that is missing shows nothing, and hasPicture tells.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(std::string_view file);
    static Sprite* create(std::string_view file, const Rect& rect);
    static Sprite* create(Texture* texture);
    static Sprite* create(Texture* texture, const Rect& rect);
    static Sprite* create(const SpriteFrame& frame);
    Sprite();

    // Keeps the rectangle.
    void setTexture(Texture* texture) { texture_ = texture; }
    Texture* getTexture() const { return texture_; }
    bool hasPicture() const { return texture_ && !texture_->isMissing(); }

    // In points from the texture's top left, at the director's present content scale factor. Sets the content size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    void setFrame(const SpriteFrame& frame);

    void setAdditive(bool additive) { additive_ = additive; }

    void draw(Canvas& canvas) override;

private:
    Ref<Texture> texture_;
    Rect rect_;
    Rect pixels_;
    bool additive_ = false;
};

}  // namespace engine
