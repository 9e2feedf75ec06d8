#pragma once

#include <vector>

#include "ui/IPlomButtonListener.h"
#include "ui/ISlideMenuListener.h"

namespace testing_support {

// Stands in for the screen behind buttons and carousels, and notes what they tell it.
struct RecordingListener : aiora::IPlomButtonListener, aiora::ISlideMenuListener {
    void plomButtonPressed(int id) override { pressed.push_back(id); }
    bool plomButtonPressable(int) override { return pressable; }
    void slideMenuScrolled(int, float position, float) override { scrolledTo = position; }
    void slideMenuSelectionChanged(int, int) override {}
    void slideMenuItemSelected(int, int index) override { chosen.push_back(index); }

    bool pressable = true;
    std::vector<int> pressed;
    std::vector<int> chosen;
    float scrolledTo = 0;
};

}  // namespace testing_support
