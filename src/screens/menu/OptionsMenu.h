#pragma once

#include <optional>
#include <string>

#include "ui/IDialogParent.h"
#include "ui/IPlomButtonListener.h"
#include "ui/LanguageType.h"

namespace aiora {

class InfoScreen;
class MenuSceneQuellara;
class PlomButton;
class Settings;

// The options panel: the info screen, a replay of the intro, the social logout and the language flags.
// Texts are looked up when a node is built, so a new language means a whole new menu.
class OptionsMenu : public IDialogParent, public IPlomButtonListener {
public:
    // Adds the panel to the menu.
    static OptionsMenu* create(MenuSceneQuellara* menu, Settings* settings, engine::Vec2 sizeRatio);

    OptionsMenu(MenuSceneQuellara* menu, Settings* settings, engine::Vec2 sizeRatio);

    void show();
    void close();
    // True when the key closed the info screen; otherwise the menu closes the panel.
    bool handleBackButton();
    void showInfoScreen();
    void changeLanguage(LanguageType language);
    // Inside the frame, beside the title and above the first button, in the menu's points: the panel covers the
    // whole window, so the coin counter stands there instead of on the frame's corner. None while the info screen
    // hides the panel.
    std::optional<engine::Rect> getRoomForCoins() const;

    void update(float dt) override;
    void disable() override;
    void enable() override;
    void plomButtonPressed(int id) override;
    bool plomButtonPressable(int) override { return true; }

private:
    void addFrame();
    PlomButton* addWideButton(const std::string& textKey, int id, float y);
    void addFlags(float top);
    void replayIntro();

    MenuSceneQuellara* menu_;
    Settings* settings_;
    engine::Layer* contentLayer_;
    engine::Node* title_ = nullptr;
    PlomButton* replayButton_ = nullptr;
    InfoScreen* infoScreen_ = nullptr;
    PlomButton* logoutButton_ = nullptr;
};

}  // namespace aiora
