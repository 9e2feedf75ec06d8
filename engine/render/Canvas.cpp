#include "engine/render/Canvas.h"

#include <algorithm>

namespace engine {
namespace {

int lastContext = 0;

}  // namespace

VertexColor premultiply(Color color, int opacity, bool additive) {
    const auto scaled = [opacity](int channel) { return static_cast<std::uint8_t>((channel * opacity + 127) / 255); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), scaled(additive ? 0 : 255)};
}

Canvas::Canvas(std::unique_ptr<Renderer> renderer) : renderer_(std::move(renderer)), context_(++lastContext) {}

void Canvas::begin(Size window, Color clear) {
    window_ = window;
    transform_ = {};
    clip_.reset();
    drawCalls_ = 0;
    renderer_->beginFrame(window, clear);
}

void Canvas::end() {
    flush();
}

void Canvas::drawRect(Texture& texture, const Rect& place, const Rect& pixels, VertexColor color) {
    const Size size = texture.getPixelSize();
    const float left = pixels.minX() / size.width, right = pixels.maxX() / size.width;
    const float top = pixels.minY() / size.height, bottom = pixels.maxY() / size.height;
    drawQuad(texture, {{{{place.minX(), place.minY()}, {left, bottom}, color},
                        {{place.maxX(), place.minY()}, {right, bottom}, color},
                        {{place.maxX(), place.maxY()}, {right, top}, color},
                        {{place.minX(), place.maxY()}, {left, top}, color}}});
}

void Canvas::fillRect(const Rect& place, VertexColor color) {
    if (!white_) white_ = Texture::create(Image{1, 1, {255, 255, 255, 255}});
    drawRect(*white_, place, {0, 0, 1, 1}, color);
}

void Canvas::drawQuad(Texture& texture, Quad quad) {
    if (quad[0].color == VertexColor{}) return;
    for (Vertex& vertex : quad) vertex.position = transform_.apply(vertex.position);
    if (isOutsideWindow(quad)) return;

    const DrawState state{texture.getHandle(), texture.isRepeating(), clip_};
    if (!state.texture) return;
    if (state != batchState_) flush();
    batchState_ = state;
    batch_.push_back(quad);
}

void Canvas::restoreContext() {
    context_ = ++lastContext;
    renderer_->restoreContext();
}

void Canvas::flush() {
    if (batch_.empty()) return;
    renderer_->draw(batchState_, batch_);
    batch_.clear();
    ++drawCalls_;
}

bool Canvas::isOutsideWindow(const Quad& quad) const {
    const auto all = [&quad](auto test) { return std::ranges::all_of(quad, test, &Vertex::position); };
    return all([](Vec2 p) { return p.x <= 0; }) || all([this](Vec2 p) { return p.x >= window_.width; }) ||
           all([](Vec2 p) { return p.y <= 0; }) || all([this](Vec2 p) { return p.y >= window_.height; });
}

}  // namespace engine
