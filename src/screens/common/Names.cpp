#include "screens/common/Names.h"

#include <algorithm>
#include <vector>

#include "engine/core/Utf8.h"
#include "engine/text/SystemLabel.h"
#include "screens/common/Palette.h"
#include "ui/PU.h"

namespace aiora {

using namespace engine;

namespace {

// As thick, for the size of the letters, as the rim that the bitmap font carries.
constexpr float kRimPerFontSize = 1.0f / 12;

// A first name and a surname of the usual lengths fit; an ellipsis takes the place of the last one kept.
constexpr std::size_t kShownNameCharacters = 20;
constexpr std::string_view kEllipsis = "\u2026";

}  // namespace

std::string shownName(std::string_view name) {
    std::size_t characters = 0;
    std::size_t lastKept = 0;
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (continuesUtf8Character(name[at])) continue;
        if (characters + 1 == kShownNameCharacters) lastKept = at;
        if (++characters > kShownNameCharacters) return std::string(name.substr(0, lastKept)) += kEllipsis;
    }
    return std::string(name);
}

SystemLabel* addNameLabel(Node* parent, const std::string& text, float fontSize, Vec2 at, Size box, Vec2 anchor) {
    SystemLabel* label =
        PU::addLabelTTF(parent, text, "verdana", fontSize, at.x, at.y, box.width, box.height, anchor.x, anchor.y);
    label->setOutline(kInk, kRimPerFontSize * fontSize);
    return label;
}

void giveNamesOneSize(Node* list) {
    std::vector<SystemLabel*> names;
    for (Node* node : list->listFrontToBack()) {
        if (auto* name = dynamic_cast<SystemLabel*>(node)) names.push_back(name);
    }
    if (names.empty()) return;
    const float smallest = std::ranges::min(names, {}, &Node::getScale)->getScale();
    for (SystemLabel* name : names) name->setScale(smallest);
}

}  // namespace aiora
