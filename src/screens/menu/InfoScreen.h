#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "ui/IPlomButtonListener.h"

namespace aiora {

class IDialogParent;

// Who made the game and which version this is, with links to write to us and to read the user agreement.
// The links are opened by the Java layer.
class InfoScreen : public engine::Layer, public IPlomButtonListener {
public:
    // Adds the screen to the parent.
    static InfoScreen* create(IDialogParent* parent, engine::Vec2 sizeRatio);

    InfoScreen(IDialogParent* parent, engine::Vec2 sizeRatio);

    void show();
    void close();

    void plomButtonPressed(int id) override;
    bool plomButtonPressable(int) override { return true; }

private:
    void addLinkButton(const std::string& textKey, int id, float x);

    IDialogParent* host_;
};

}  // namespace aiora
