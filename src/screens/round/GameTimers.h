#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "ui/IPlomButtonListener.h"

namespace engine {
class ProgressTimer;
}

namespace aiora {

class GameScene;
class PlomButton;
class Settings;

// The three dialogs that interrupt a round: the continue offer with its countdown, more ropes, and level reached.
// They pause the round's engine but not the director, and they stand in the scene, since this node is invisible.
class GameTimers : public engine::Node, public IPlomButtonListener {
public:
    enum ButtonId {
        kNoButton = 8987,
        kBuyContinue,
        kDeclineContinue,
        kBuyRopes,
        kDeclineRopes,
        kGoToNextLevel,
        kKeepPlaying,
    };

    static GameTimers* create(GameScene* scene);
    explicit GameTimers(GameScene* scene);

    void createAirbagTimer();
    void createBuyMoreRopes();
    void createLevelOpened();

    // The countdown. The scene calls it; the node is never scheduled.
    void update(float dt) override;

    bool isDialogShowing() const { return dialog_ != nullptr; }

    // Whether the coin offers, or the reward notice that replaced them, are open over the dialog.
    bool isGMCopen() const;

    void backPressed();
    void closeDialogIfOpen();

    void plomButtonPressed(int id) override;
    bool plomButtonPressable(int id) override;

private:
    enum class GameDialogType { ContinueOffer, MoreRopes, LevelReached };

    void createBGNode(const std::string& picture, const std::string& text, GameDialogType type);
    void layOutOffer(const std::string& text, ButtonId yesId, ButtonId closeId);
    void layOutLevelReached(const std::string& text);
    PlomButton* addTextButton(const std::string& textKey, ButtonId id, float x, float minWidth, engine::Vec2 fit);
    void updateCurrentTimer();
    void hideTimer();

    // Opens the coin offers when the player cannot pay.
    bool checkCoins(int price);
    void openGMC();

    void buyContinue();
    void resumeWithoutContinue();
    void buyRopes();
    void goToNextLevel();
    void keepPlaying();

    GameScene* scene_;
    Settings* settings_;
    ButtonId closeId_ = kNoButton;
    float remaining_ = 0;
    float total_ = 0;
    engine::Node* dialog_ = nullptr;
    engine::Node* picture_ = nullptr;
    engine::ProgressTimer* clock_ = nullptr;
};

}  // namespace aiora
