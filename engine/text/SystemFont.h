#pragma once

#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// One line of UTF-8 in white on transparent; nothing for an empty text. What is too long for a picture is cut off.
std::optional<Image> renderSystemText(const std::string& text, int pixelSize);

}  // namespace engine
