/*
 * Answers questions about what is on stage by walking the overlay and the running scene. Nothing
 * is kept between calls, so an answer describes the moment it was asked for and may be out of date
 * after the next frame. Buttons of two node classes are brought to one form, an id and a centre,
 * which the searches then share.
 */
#include "Observe.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/text/Label.h"
#include "game/round/GameScene.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "ui/PlomButton.h"

namespace aiora::playtest {

using namespace engine;

namespace {

// Looks only at the scene's direct children, and a class derived from Layer matches too. The
// pointer still belongs to the scene.
template <class Layer>
Layer* layerOnStage() {
    const Scene* scene = Director::get().getRunningScene();
    if (!scene) return nullptr;
    for (Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<Layer*>(child)) return layer;
    }
    return nullptr;
}

// The overlay first, since it is drawn over the scene.
std::vector<Node*> allNodes() {
    std::vector<Node*> nodes;
    if (Node* overlay = Director::get().getOverlay()) nodes = overlay->listFrontToBack();
    if (Scene* scene = Director::get().getRunningScene())
        std::ranges::copy(scene->listFrontToBack(), std::back_inserter(nodes));
    return nodes;
}

Vec2 centreOf(const Node& node) {
    return node.convertToWorldSpace(Rect({}, node.getContentSize()).centre());
}

// The centre alone decides: a button half outside the window counts as long as its centre is
// inside.
bool isShownAt(const Node& node, Vec2 point) {
    return node.isVisibleWithAncestors() && Rect({}, winSize()).contains(point);
}

// The two kinds differ: a PlomButton has its own identifier and its local origin is taken as the
// centre, while a MenuItemImage goes by its tag and the middle of its content.
std::optional<Button> asButton(const Node* node) {
    if (const auto* button = dynamic_cast<const PlomButton*>(node)) {
        return Button{button->getIdentifier(), button->convertToWorldSpace({})};
    }
    if (dynamic_cast<const MenuItemImage*>(node)) return Button{node->getTag(), centreOf(*node)};
    return {};
}

}  // namespace

MenuSceneQuellara* currentMenu() {
    return layerOnStage<MenuSceneQuellara>();
}

GameScene* currentRound() {
    return layerOnStage<GameScene>();
}

std::vector<Button> visibleButtons() {
    std::vector<Button> buttons;
    for (const Node* node : allNodes()) {
        // A node that takes no touches still counts if it has a tag.
        if (node->getTouchMode() == TouchMode::None && node->getTag() == Node::kNoTag) continue;
        if (const auto button = asButton(node); button && isShownAt(*node, button->centre)) buttons.push_back(*button);
    }
    return buttons;
}

std::vector<std::string> visibleTexts() {
    std::vector<std::string> texts;
    for (const Node* node : allNodes()) {
        const auto* label = dynamic_cast<const Label*>(node);
        if (label && label->getOpacity() > 0 && !label->getString().empty() && isShownAt(*label, centreOf(*label))) {
            texts.push_back(label->getString());
        }
    }
    return texts;
}

std::optional<Button> findButton(int id) {
    const std::vector<Button> buttons = visibleButtons();
    // The list runs front to back, so of several buttons with the same id the front-most is found.
    const auto found = std::ranges::find(buttons, id, &Button::id);
    return found == buttons.end() ? std::nullopt : std::optional(*found);
}

bool isOnButton(int id, Vec2 point) {
    // The view's y runs the other way: in a window 480 high, a y of 100 becomes 380.
    const Touch touch{
        .location = point, .locationInView = {point.x, winSize().height - point.y}, .previousLocation = point};
    // This asks the button's own hit test and not its centre, and it covers PlomButton only, so an
    // id that findButton knows from a MenuItemImage never matches here.
    return std::ranges::any_of(allNodes(), [&](const Node* node) {
        const auto* button = dynamic_cast<const PlomButton*>(node);
        return button && button->getIdentifier() == id && button->isVisibleWithAncestors() && button->contains(touch);
    });
}

int countNodes() {
    return static_cast<int>(allNodes().size());
}

}  // namespace aiora::playtest
