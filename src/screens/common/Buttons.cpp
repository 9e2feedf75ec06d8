/*
 * Creates buttons with the caller's listener and id and adds them to the parent. The play and back
 * buttons are built by addImageButton and then adjusted.
 */
#include "screens/common/Buttons.h"

#include "ui/PU.h"
#include "ui/PlomButton.h"

namespace aiora {

using namespace engine;

PlomButton* addImageButton(Node* parent, const std::string& image, Vec2 position, Vec2 fit,
                           IPlomButtonListener* listener, int id, int z) {
    PlomButton* button = PlomButton::create(image, "", position.x, position.y, listener, id);
    // The button has no parent yet, so the one to measure against is passed along.
    PU::scaleNode(parent, button, fit.x, fit.y);
    return parent->addChild(button, z);
}

PlomButton* addNodeButton(Node* parent, Node* face, Vec2 position, IPlomButtonListener* listener, int id, int z) {
    // Nothing is scaled here, so the face should come in its final size.
    return parent->addChild(PlomButton::create(face, nullptr, position.x, position.y, listener, id), z);
}

PlomButton* addPlayButton(Node* parent, Vec2 position, float fit, IPlomButtonListener* listener, int id, int z) {
    PlomButton* button = addImageButton(parent, "buttons/button_play.png", position, {fit, fit}, listener, id, z);
    PU::throbbingAnim(button, 1, 1.1f, 0.5f);
    return button;
}

PlomButton* addBackButton(Node* parent, const std::string& image, IPlomButtonListener* listener, int id, int z) {
    PlomButton* button = addImageButton(parent, image, {}, {0.17f, 0.17f}, listener, id, z);
    const float margin = 0.01f * parent->getContentSize().height;
    // Needs the fitted size, hence the placing after the creation. In a parent 600 high the margin
    // is 6, on both sides.
    button->setPosition(PU::getW(button) / 2 + margin, PU::getH(button) / 2 + margin);
    return button;
}

}  // namespace aiora
