/*
 * Draws batches of textured quads with one shader program, one vertex buffer and one index buffer.
 * createObjects() binds these and sets the blending, and the other methods rely on that state.
 * beginFrame() must come before draw(), because it sets the window size and viewport by which
 * points become pixels. Images are premultiplied and given their mipmap levels on the CPU before
 * upload.
 */
#include "engine/render/backend/GlRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

namespace engine {
namespace {

// Maps window points to GL's range of -1 to 1, with y upwards: x = 200 in a window 800 wide gives
// 200 / 800 * 2 - 1 = -0.5. The tint is flat, so a triangle takes the colour of one vertex, and
// the corners of a quad need the same colour.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 window;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 texel;
flat out vec4 tint;
void main() {
    gl_Position = vec4(position / window * 2.0 - 1.0, 0.0, 1.0);
    texel = uv;
    tint = color;
})";

// Picture and tint are both premultiplied, so their product is too.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D picture;
in vec2 texel;
flat in vec4 tint;
out vec4 result;
void main() { result = texture(picture, texel) * tint; })";

GLuint linkProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [type, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that failed to compile makes linking fail as well, so one check covers both.
    if (!linked) throw std::runtime_error("the graphics driver cannot build OpenGL ES 3 shaders");
    return program;
}

// The offset applies to the buffer bound to GL_ARRAY_BUFFER at this moment, so that must be bound
// first. Bytes are normalised, 255 becoming 1.0, while floats pass as they are.
void describeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset as a pointer.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

void describeSampler(GLuint sampler, GLint wrap) {
    // One mipmap level is sharp enough, and a software rasteriser pays double for two.
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
}

Image premultiplied(Image image) {
    for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += 4) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 127 is 25400 / 255 = 99.6 and gives 100.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
    return image;
}

// The next mipmap level: each pixel the mean of the two by two below it, which is right for premultiplied colours.
// The driver would make the levels with a draw for each, which on a software rasteriser costs more than the rest of
// loading a screen.
Image halved(const Image& image) {
    Image half{std::max(1, image.width / 2), std::max(1, image.height / 2), {}};
    half.pixels.resize(std::size_t{4} * half.width * half.height);
    // Clamping matters once a side is down to 1: a 4 by 1 level reads its only row twice.
    const auto at = [&image](int x, int y) {
        return &image.pixels[4 * (static_cast<std::size_t>(std::min(y, image.height - 1)) * image.width +
                                  std::min(x, image.width - 1))];
    };
    auto* out = half.pixels.data();
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x, out += 4) {
            const std::uint8_t *a = at(2 * x, 2 * y), *b = at(2 * x + 1, 2 * y);
            const std::uint8_t *c = at(2 * x, 2 * y + 1), *d = at(2 * x + 1, 2 * y + 1);
            for (int channel = 0; channel < 4; ++channel) {
                out[channel] = static_cast<std::uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
            }
        }
    }
    return half;
}

GLint whole(float pixels) {
    return static_cast<GLint>(std::lround(pixels));
}

void clearTo(Color color) {
    glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

// An 800 by 600 picture on a 1920 by 1080 surface has scale min(2.4, 1.8) = 1.8, so it covers 1440
// by 1080 from x = 240.
Rect letterbox(Size picture, Size surface) {
    const float scale = std::min(surface.width / picture.width, surface.height / picture.height);
    const Size size(std::round(picture.width * scale), std::round(picture.height * scale));
    return {{std::floor((surface.width - size.width) / 2), std::floor((surface.height - size.height) / 2)}, size};
}

GlRenderer::GlRenderer(Size surface) : surface_(surface) {
    createObjects();
}

GlRenderer::~GlRenderer() {
    glDeleteSamplers(2, samplers_.data());
    glDeleteBuffers(2, buffers_.data());
    glDeleteProgram(program_);
}

void GlRenderer::createObjects() {
    program_ = linkProgram();
    glUseProgram(program_);

    glGenBuffers(2, buffers_.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    // The new index buffer is empty; a count kept from a lost context would make reserveIndices()
    // skip filling it.
    indexedQuads_ = 0;
    describeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    glGenSamplers(2, samplers_.data());
    describeSampler(samplers_[0], GL_CLAMP_TO_EDGE);
    describeSampler(samplers_[1], GL_REPEAT);

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

unsigned GlRenderer::createTexture(const Image& image) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    Image level = premultiplied(image);
    // Runs down to 1 by 1, since the mipmap filter needs the full chain: 8 by 2 is followed by 4
    // by 1, 2 by 1 and 1 by 1.
    for (GLint number = 0;; ++number) {
        glTexImage2D(GL_TEXTURE_2D, number, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
        if (level.width == 1 && level.height == 1) break;
        level = halved(level);
    }
    return texture;
}

void GlRenderer::destroyTexture(unsigned texture) {
    glDeleteTextures(1, &texture);
}

void GlRenderer::beginFrame(Size window, Color clear) {
    window_ = window;
    viewport_ = letterbox(window, surface_);
    glViewport(whole(viewport_.minX()), whole(viewport_.minY()), whole(viewport_.size.width),
               whole(viewport_.size.height));
    glUniform2f(glGetUniformLocation(program_, "window"), window.width, window.height);

    // Clearing obeys the scissor, which the last draw may have left on.
    glDisable(GL_SCISSOR_TEST);
    if (viewport_.size != surface_) {
        clearTo(kBlack);
        clipTo({{}, window});
    }
    clearTo(clear);
}

void GlRenderer::draw(const DrawState& state, std::span<const Quad> quads) {
    if (state.clip) {
        clipTo(*state.clip);
    } else {
        // The bars stay untouched even so, since GL cuts triangles at the edge of the viewport.
        glDisable(GL_SCISSOR_TEST);
    }
    glBindTexture(GL_TEXTURE_2D, state.texture);
    glBindSampler(0, samplers_[state.repeating]);
    reserveIndices(quads.size());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * 6), GL_UNSIGNED_INT, nullptr);
}

void GlRenderer::finish() {
    glFinish();
}

Image GlRenderer::readFrame() {
    Image image{whole(surface_.width), whole(surface_.height), {}};
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * image.width;
    image.pixels.resize(rowBytes * image.height);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL counts rows from the bottom.
    for (auto top = image.pixels.begin(), bottom = image.pixels.end() - rowBytes; top < bottom; bottom -= rowBytes) {
        std::swap_ranges(bottom, bottom + rowBytes, top);
        top += rowBytes;
    }
    return image;
}

void GlRenderer::reserveIndices(std::size_t quads) {
    if (quads <= indexedQuads_) return;
    // Twice the need, so that slowly growing batches seldom refill the buffer. The pattern does
    // not depend on the batch, so smaller ones use its start.
    indexedQuads_ = quads * 2;
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < indexedQuads_ * 4; first += 4) {
        // Two triangles share the diagonal from corner 0 to corner 2; the second quad gets 4, 5,
        // 6, 4, 6, 7.
        for (const GLuint corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
                 GL_STATIC_DRAW);
}

// Points are scaled, then shifted by the viewport's origin: at scale 1.8 and origin 240, x = 100
// becomes 420.
void GlRenderer::clipTo(const Rect& points) const {
    const float scale = viewport_.size.width / window_.width;
    const Rect pixels = viewport_.intersection({viewport_.origin + points.origin * scale, points.size * scale});
    const GLint left = whole(pixels.minX()), bottom = whole(pixels.minY());
    glEnable(GL_SCISSOR_TEST);
    // The size comes from the rounded edges, not from a rounded width, so clips that share an edge
    // meet without gap or overlap.
    glScissor(left, bottom, whole(pixels.maxX()) - left, whole(pixels.maxY()) - bottom);
}

}  // namespace engine
