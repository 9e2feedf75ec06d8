#pragma once

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

VertexColor premultiply(Color color, int opacity, bool additive = false);

// What nodes draw on. It transforms their quads on the CPU, drops those outside the window,
// and passes the rest to the renderer in batches that end only where the texture or the clip changes.
class Canvas {
public:
    static Canvas& get();
    explicit Canvas(std::unique_ptr<Renderer> renderer);

    void begin(Size window, Color clear);
    void end();

    // From the space of the node that is being drawn to the window.
    const Affine& getTransform() const { return transform_; }
    void setTransform(const Affine& transform) { transform_ = transform; }
    const std::optional<Rect>& getClip() const { return clip_; }
    void setClip(const std::optional<Rect>& clip) { clip_ = clip; }

    // `pixels` counts from the texture's top left.
    void drawRect(Texture& texture, const Rect& place, const Rect& pixels, VertexColor color);
    void fillRect(const Rect& place, VertexColor color);
    void drawQuad(Texture& texture, Quad quad);

    Renderer& renderer() { return *renderer_; }
    // Of the last frame.
    int getDrawCalls() const { return drawCalls_; }
    // Changes whenever the textures on the device are lost.
    int getContext() const { return context_; }
    void restoreContext();
    // Draws what is waiting; a texture calls it before it goes.
    void flush();

private:
    bool isOutsideWindow(const Quad& quad) const;

    std::unique_ptr<Renderer> renderer_;
    Ref<Texture> white_;
    std::vector<Quad> batch_;
    DrawState batchState_;
    Affine transform_;
    std::optional<Rect> clip_;
    Size window_;
    int drawCalls_ = 0;
    int context_;
};

}  // namespace engine
