#pragma once

#include "engine/render/Renderer.h"

namespace engine {

// Draws with OpenGL ES 3 into the context that is current. The picture keeps its proportions on any surface, with bars.
class GlRenderer : public Renderer {
public:
    // Throws std::runtime_error when the driver refuses the shaders.
    explicit GlRenderer(Size surface);
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer() override;

    // In pixels.
    void setSurfaceSize(Size surface) { surface_ = surface; }

    bool needsPixels() const override { return true; }
    unsigned createTexture(const Image& image) override;
    void destroyTexture(unsigned texture) override;
    void restoreContext() override { createObjects(); }
    void beginFrame(Size window, Color clear) override;
    void draw(const DrawState& state, std::span<const Quad> quads) override;
    void finish() override;
    Image readFrame() override;

private:
    void createObjects();
    void reserveIndices(std::size_t quads);
    void clipTo(const Rect& points) const;

    Size surface_, window_;
    Rect viewport_;
    unsigned program_ = 0;
    std::array<unsigned, 2> buffers_{};   // vertices, indices
    std::array<unsigned, 2> samplers_{};  // clamping, repeating
    std::size_t indexedQuads_ = 0;
};

// The largest rectangle of the picture's proportions that fits the surface, centred, on whole pixels.
Rect letterbox(Size picture, Size surface);

}  // namespace engine
