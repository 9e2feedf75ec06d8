#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class SystemLabel;
}  // namespace engine

namespace aiora {

// People's names are written in the system font, which has letters that the bitmap font lacks. These give such a
// text the rim of the bitmap texts, and one size to every name of a list.

// A name as lists show it. One that would shrink every name of its list to fit is cut, with an ellipsis.
std::string shownName(std::string_view name);

// As PU::addLabelTTF, with the rim.
engine::SystemLabel* addNameLabel(engine::Node* parent, const std::string& text, float fontSize, engine::Vec2 at,
                                  engine::Size box, engine::Vec2 anchor);

// Shrinks every system-font text under the list to the size of the smallest, so that no row shouts.
void giveNamesOneSize(engine::Node* list);

}  // namespace aiora
