#pragma once

#include "engine/scene/Layer.h"

namespace aiora {

// A layer that hosts panels and dialogs. It is switched off while one is open, since touches that the panel does
// not claim would otherwise reach the controls beneath it.
class IDialogParent : public engine::Layer {
public:
    virtual void disable() = 0;
    virtual void enable() = 0;
    // The open panel lacks coins: the host is asked to close it and to open its coin offers.
    virtual void dialogGetMoreCoins() {}
};

}  // namespace aiora
