#pragma once

#include <string>

namespace engine {
class Sprite;
}

namespace aiora {

// Whether the profile picture of this social id has arrived.
bool hasPortrait(const std::string& socialId);

// The profile picture of this social id, or the placeholder while it has not arrived.
engine::Sprite* createPortrait(const std::string& socialId);

// A blank face with a spinner on it.
engine::Sprite* createPortraitPlaceholder();

}  // namespace aiora
