#pragma once

namespace aiora {

// The screen behind a group of buttons. Buttons are told apart by ids that are unique within their listener.
class IPlomButtonListener {
public:
    virtual ~IPlomButtonListener() = default;

    virtual void plomButtonPressed(int id) = 0;
    // Asked on every touch event; false makes the button ignore that event.
    virtual bool plomButtonPressable(int id) = 0;
};

}  // namespace aiora
