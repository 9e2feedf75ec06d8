/*
 * Gives an SDL surface a single owner that frees it on destruction, and declares its conversion to
 * an image.
 */
#pragma once

#include <SDL_surface.h>

#include <memory>
#include <optional>

#include "engine/render/Image.h"

namespace engine {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

// Nothing for a null surface.
std::optional<Image> toImage(const Surface& surface);

}  // namespace engine
