#include "screens/common/Names.h"

#include <algorithm>
#include <vector>

#include "engine/text/SystemLabel.h"
#include "screens/common/Palette.h"
#include "ui/PU.h"

namespace aiora {

using namespace engine;

namespace {

// As thick, for the size of the letters, as the rim that the bitmap font carries.
constexpr float kRimPerFontSize = 1.0f / 12;

}  // namespace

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
