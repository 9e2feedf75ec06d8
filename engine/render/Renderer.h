#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

// Red, green and blue already multiplied by alpha. With alpha 0 the colour is added to what lies below.
using VertexColor = std::array<std::uint8_t, 4>;

struct Vertex {
    Vec2 position;  // in window points
    Vec2 uv;
    VertexColor color;
};

// Corners in order round the edge.
using Quad = std::array<Vertex, 4>;

// What all quads of one draw call share.
struct DrawState {
    unsigned texture = 0;
    bool repeating = false;
    std::optional<Rect> clip;

    bool operator==(const DrawState&) const = default;
};

// The graphics device: textures, and batches of textured quads in premultiplied alpha.
class Renderer {
public:
    virtual ~Renderer() = default;

    // A renderer that shows nothing spares its callers the decoding.
    virtual bool needsPixels() const = 0;
    virtual unsigned createTexture(const Image& image) = 0;
    virtual void destroyTexture(unsigned texture) = 0;
    // Builds its own objects again in a new context; the textures are their owners' to upload.
    virtual void restoreContext() = 0;

    virtual void beginFrame(Size window, Color clear) = 0;
    virtual void draw(const DrawState& state, std::span<const Quad> quads) = 0;
    // Waits until all that was asked for is drawn.
    virtual void finish() = 0;
    virtual Image readFrame() = 0;
};

class NullRenderer : public Renderer {
public:
    bool needsPixels() const override { return false; }
    unsigned createTexture(const Image& /*image*/) override { return ++lastTexture_; }
    void destroyTexture(unsigned /*texture*/) override {}
    void restoreContext() override {}
    void beginFrame(Size /*window*/, Color /*clear*/) override {}
    void draw(const DrawState& /*state*/, std::span<const Quad> /*quads*/) override {}
    void finish() override {}
    Image readFrame() override { return {}; }

private:
    unsigned lastTexture_ = 0;
};

}  // namespace engine
