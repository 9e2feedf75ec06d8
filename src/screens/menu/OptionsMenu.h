#pragma once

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
    InfoScreen* infoScreen_ = nullptr;
    PlomButton* logoutButton_ = nullptr;
};

}  // namespace aiora
