#pragma once

#include <array>

#include "engine/scene/Layer.h"
#include "ui/IPlomButtonListener.h"

namespace engine {
class Sprite;
}

namespace aiora {

class MenuSceneQuellara;

// The comic that tells the story before the first round: pictures under a hand-held camera, timed to their music.
// However it ends, the tutorial round follows.
class IntroScreen : public engine::Layer, public IPlomButtonListener {
public:
    static constexpr int kPictureCount = 7;

    // Adds the comic to the menu.
    static IntroScreen* create(MenuSceneQuellara* menu);

    explicit IntroScreen(MenuSceneQuellara* menu);

    void show();
    void close();
    engine::Sprite* getCurrentPic() const { return pictures_[currentPicture_]; }
    float getCurrentScreenTime() const;

    void update(float dt) override;
    void onExit() override;
    void plomButtonPressed(int id) override;
    bool plomButtonPressable(int) override { return true; }

private:
    void addSkipButton();
    void addPictures();
    void showFirstPageStill();
    void showNextPic();
    void bringUpNextPicture();
    void runMoveActionToCurrentPic();

    MenuSceneQuellara* menu_;
    std::array<engine::Sprite*, kPictureCount> pictures_{};
    int currentPicture_ = 0;
    float timeOnPicture_ = 0;
    // Two pictures share one turn, the earlier fading into the later; this is the earlier one's part of it.
    float extraTime_ = 0;
};

}  // namespace aiora
