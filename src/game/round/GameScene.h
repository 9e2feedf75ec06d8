#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "model/Level.h"
#include "ui/IAchievementListener.h"
#include "ui/IDialogParent.h"
#include "ui/IPlomButtonListener.h"

namespace engine {
class Scene;
}

namespace aiora {

class Achievement;
class GameEngine;
class GameOverQuellara;
class GameTimers;
class PauseQuellara;
class ScoreBar;
class Settings;
struct HeadsUpDisplay;
struct ScoreDataForGame;

// The scene of one round. It owns and drives the round's engine, shows the display and the panels over it, sells
// continues and ropes, and reports the round's end.
class GameScene : public IDialogParent, public IAchievementListener, public IPlomButtonListener {
public:
    static constexpr int kParallaxLayerCount = 3;

    // Builds a round on the current level; the loading scene's factory.
    static engine::Scene* scene();

    GameScene();
    ~GameScene() override;

    GameEngine* getGameEngine() const { return gameEngine_.get(); }
    Settings* getSettings() const { return settings_; }
    float uiScale() const { return uiScale_; }
    float fontScale() const { return fontScale_; }
    // The category of the round's analytics events.
    std::string getGameCategory() const;

    void addChildNode(engine::Node* node, int z);
    void removeChildNode(engine::Node* node);
    // The layers that the round scrolls as a whole: with the world, and with three rows of the scenery.
    engine::Layer* getWorldLayer() const { return worldLayer_; }
    engine::Layer* getParallaxLayer(int index) const { return parallaxLayers_[index]; }

    void update(float dt) override;
    void onTouchesBegan(engine::Touches touches) override;
    void onTouchesEnded(engine::Touches touches) override;
    void onTouchesCancelled(engine::Touches touches) override;
    void onBackKey() override;
    void cleanup() override;

    // Pausing and leaving (GameSceneFlow.cpp).
    void pause();
    void resumeGame();
    void enterForeground();
    void exit(bool fromPause);
    void deleteGame();
    bool isPauseLayerVisible() const;
    // Whether the pause panel, a dialog or the report stands over the round.
    bool isPanelOpen() const;
    bool isGameOn() override;
    void purchaseStatusChanged(bool success, BillingEnum entry) override;
    void menuBackCallback(engine::Node* sender = nullptr);
    void menuPauseCallback(engine::Node* sender = nullptr);
    void menuResumeCallback(engine::Node* sender = nullptr);
    void menuRestartCallback(engine::Node* sender = nullptr);
    void menuExitCallback(engine::Node* sender, bool fromPause);
    void menuToggleFlyer(engine::Node* sender = nullptr);

    // The end of the round (GameSceneReport.cpp).
    void reportGameOver();
    bool isGameOver() override { return gameOver_; }
    void createGameOverLayer();
    void hideGameOverLayer();
    GameOverQuellara* getGameOverLayer() const { return gameOverLayer_; }
    std::string getCurrentScoreLabelForAnalytics() const;
    std::string getCurrentGameLengthForAnalytics() const;

    // Offers for coins (GameSceneOffers.cpp).
    int getCurrentContinuePrice() const;
    int getCurrentMoreRopesPrice() const;
    void showBuyAirbagDialog(int airbagsUsed);
    void resumeWithContinue();
    void buyMoreRopes();
    // Raises the price of the next pack; the dialog takes the coins and hands over the ropes.
    void countRopePackBought() { ++ropePacksBought_; }
    void buyMoreRopesClosed();
    // The player plays on past the score that opens the next level, and is not asked again.
    void clearNextLevelScore() { nextLevelScore_ = kNoNextLevel; }

    // The display and its messages (GameSceneDisplay.cpp).
    void disable() override;
    void enable() override;
    void setPauseButtonEnabled(bool enabled);
    // Clears the stunt, target and extra-life notices of the moment.
    void hideNotices();
    void createScoreNode(int score);
    void updateScore(int score, int height, int coins, bool force);
    // The score last shown.
    int getScorePrev() const { return scorePrev_; }
    void updateRopesLeft(int ropes, GameEngine* gameEngine, bool quiet);
    void updateUIstuff();
    void showRopeMissedArrow();
    void hideRopeMissedArrow();
    void setFlyerTimerPercentage(float fraction);
    void showNextTargetDistanceAndRewardLabel(bool petReached, int distanceReached);
    void showFriendScorePassedAnimation(const ScoreDataForGame& own, const ScoreDataForGame& passed);
    void showAchievementCompleted(Achievement* task) override;
    void showAchievementCompletedImpl(Achievement* task);
    void showAchievementFromQueueIfExists();
    void hideCurrentAchievementBarIfVisible();
    void plomButtonPressed(int id) override;
    bool plomButtonPressable(int id) override;

private:
    static constexpr int kNoNextLevel = -1;

    void init(Level level);
    void startRound();
    void updateBirdSounds();
    bool isGameOverLayerVisible() const;
    void buyAirbag_ShowOkDialog();
    void beginLeaving();
    void sendEvent(const std::string& action, const std::string& label, int value) const;
    void sendTotalsToAnalytics() const;
    void storeResults();
    void shareResults() const;

    std::unique_ptr<GameEngine> gameEngine_;
    std::unique_ptr<HeadsUpDisplay> display_;
    Settings* settings_ = nullptr;
    Level level_ = LEVEL_1;
    float uiScale_ = 1;
    float fontScale_ = 1;

    engine::Layer* worldLayer_ = nullptr;
    std::array<engine::Layer*, kParallaxLayerCount> parallaxLayers_{};
    ScoreBar* scoreBar_ = nullptr;
    GameTimers* gameTimers_ = nullptr;
    PauseQuellara* pauseLayer_ = nullptr;
    GameOverQuellara* gameOverLayer_ = nullptr;

    bool paused_ = false;
    bool gameOver_ = false;
    bool exited_ = false;
    bool refreshScoreBar_ = false;
    int continuesBought_ = 0;
    int ropePacksBought_ = 0;
    int nextLevelScore_ = kNoNextLevel;
    int scorePrev_ = 0;
    float birdSoundTimer_ = 5;
};

}  // namespace aiora
