#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/Level.h"
#include "screens/menu/BillingEnum.h"
#include "services/CommonCallbackInterface.h"

namespace aiora {

class Achievement;
class GameEngine;
class IAchievementListener;
class Settings;
class ShopItem;
struct AchievementManagerVariables;

// Runs the task list: three tasks are active at a time, and every collected set raises the score multiplier by one.
// It also receives the platform's results, which wait as flags until its menu pass acts on them on the main thread.
class AchievementManager final : public CommonCallbackInterface {
public:
    explicit AchievementManager(Settings* settings);
    ~AchievementManager() override;

    Settings* getSettings() override;
    // The game scene while there is one, else the menu; null without either.
    IAchievementListener* getAchievementListener() const;

    // The passes.
    void initNewGame(Level level);
    void updateDuringGame(GameEngine* gameEngine, float dt);
    // With force the menu checks run even while a round is going on.
    void updateDuringMenu(bool force);
    void updateAchievementStatesInMenuNew(bool force);

    // The active set.
    void populateActiveTasksIfNeeded(bool changed);
    const std::vector<Achievement*>& getActiveTasks();
    void forceCollectAchievement(Achievement* task, bool countIt, bool skipped);
    bool hasCompletedAllActiveTasks() const;
    void collectRewardAndPopulateNewActiveTasks();
    bool trySkipTask(Achievement* task);
    int getMoneyToSkipTask() const;
    bool allTasksInWholeGameCompleted() const;

    // The multiplier.
    float getLengthMultiplier() const;
    int getLengthMultiplierLevel() const;
    static float calculateLengthMultiplier(int level);
    void updateLengthMultiplier();
    void calculateAmountOfCompletedTasks();

    // Storage.
    void saveCurrentAchievementStatus();
    bool hasLoadingFailed() const;
    void resetLoadingFailedBool();
    // Builds every task anew: pointers to the old ones are void.
    void languageChanged();

    // Rating and liking happen outside the game, and are rewarded on the return to it.
    bool hasRatedGame() const;
    void gameHasBeenRated();
    bool hasLikedFabo() const;
    void userLikedFabo();
    void resume();

    // The platform's results.
    void cciFacebookActionCompleted(FbAction action, int value) override;
    void cciTapjoyCurrentPointsOnServerReceived(const std::string& currency, int points) override;
    void cciGetjarPurchaseCompleted(const std::string& productId, int amount) override;
    void cciVideoAdWatchedSuccesfully() override;
    bool lastUploadSucceeded() const;
    void setLastUploadSucceeded(bool succeeded);

private:
    void initAchievements(std::vector<std::unique_ptr<Achievement>>& tasks);
    bool loadStoredStates();
    void restoreTask(Achievement& task, const std::string& item);
    void dropSurplusActiveTasks();
    Achievement* findNextTask() const;
    void announce(Achievement* task) const;
    void reportMultiplier() const;
    ShopItem* skipItem() const;

    void handlePlatformEvents();
    void handleLogin();
    void handleInvitations(int friends);
    void handleRefresh();
    void handleFinishedDialog(const DialogFinishedData& dialog);
    void handleWatchedVideo();
    void payReward(int coins, BillingEnum notice);

    std::unique_ptr<AchievementManagerVariables> variables_;
};

}  // namespace aiora
