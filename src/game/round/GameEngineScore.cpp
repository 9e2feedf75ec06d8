/*
 * Works out the score, keeps the coin and task counts, and runs the countdown from death to the
 * report. The score follows the position of a living player and stays frozen afterwards. Coins go
 * into two tallies, one for the whole round and one still to be paid out. Each frame
 * updateScoreAndTimers shows the score, feeds the tasks, runs down the boosts and then the game
 * over countdown, which gameOver starts and showGameOverImmediately finishes.
 */
#include <algorithm>
#include <cmath>

#include "app/Settings.h"
#include "game/player/Player.h"
#include "game/player/Rope.h"
#include "game/round/GameEngine.h"
#include "game/round/GameEngineVariables.h"
#include "game/round/GameScene.h"
#include "model/SettingsPlayer.h"
#include "services/scores/ScoreDataListForGame.h"
#include "tasks/AchievementManager.h"

namespace aiora {
namespace {

// Distance counts from just past the edge of the starting arch.
constexpr float kStartLineX = 9;
constexpr float kGameOverDelay = 2;
// Unlike a countdown that has not begun, one that has fired cannot be started.
constexpr float kCountdownFired = -0.1f;

}  // namespace

int GameEngine::getScoreImpl() const {
    // Whole metres count: at x = 120.7 the floor is 120, less 9 is 111, and multipliers of 2 and
    // 1.5 make 333. Left of the start line the result is negative and getScoreImpl returns 0.
    const float metres = std::floor(getPlayer()->getPosition().x) - kStartLineX;
    const float score = metres * getSettings()->getTaskMultiplier() * getSettings()->getLevelMultiplier();
    return std::max(0, static_cast<int>(std::floor(score)));
}

int GameEngine::getScore() const {
    // Stored while the player lives, so that after death the last value is returned and a sinking
    // or drifting body cannot change it.
    if (getPlayer()->isAlive()) variables_->score = getScoreImpl();
    return variables_->score;
}

float GameEngine::getActualMetersReached() const {
    Player* player = getPlayer();
    // Neither rounded nor held at zero, unlike the score: a player still before the start line
    // gets a negative distance.
    return (player->isAlive() ? player->getPosition().x : player->getDistanceAtDeath()) - kStartLineX;
}

int GameEngine::getHeight() const {
    return std::max(0, static_cast<int>(getPlayer()->getPosition().y));
}

int GameEngine::getTaskMultiplier() const {
    // The cast drops a fraction, so 1.5 would be reported as 1, while getScoreImpl multiplies by
    // the value as the settings give it.
    return static_cast<int>(getSettings()->getTaskMultiplier());
}
int GameEngine::getLevelMultiplier() const {
    return static_cast<int>(getSettings()->getLevelMultiplier());
}

void GameEngine::addCoin(int amount, CoinSource source) {
    GameEngineVariables& v = *variables_;
    // Doubled before any tally is touched, so 3 coins count as 6 for the round, the bank, the pet
    // and the player's totals alike.
    if (doubleCoins_) amount *= 2;
    v.coinsCollected += amount;
    v.coinsToBank += amount;
    if (source == COIN_SOURCE_PET) v.taskCounters.coinsByPet += amount;
    v.settings->getSettingsPlayer()->increaseAmountOfThingsCollected_DontSave(amount, 0, 0);
}

void GameEngine::addCurrentlyCollectedCoinsToPlayer() {
    GameEngineVariables& v = *variables_;
    if (v.coinsToBank <= 0) return;
    v.settings->getSettingsPlayer()->modifyCoinsAndSave(v.coinsToBank);
    // Cleared once paid, so a second call pays nothing and later coins are paid on their own.
    // coinsCollected is left alone and still shows the whole round.
    v.coinsToBank = 0;
}

int GameEngine::getCollectedCoins() const {
    return variables_->coinsCollected;
}
int GameEngine::getCollectedCoinsByPet() const {
    return variables_->taskCounters.coinsByPet;
}
void GameEngine::airballoonCrashed() {
    ++variables_->taskCounters.balloonsCrashed;
}
int GameEngine::getAirBalloonsCrashed() const {
    return variables_->taskCounters.balloonsCrashed;
}
int GameEngine::getMagnetsCollectedAmount() const {
    return variables_->taskCounters.magnetsCollected;
}
int GameEngine::getMagnetsCollectedByPetAmount() const {
    return variables_->taskCounters.magnetsByPet;
}
void GameEngine::setFlipAmountForAchievement(int flips) {
    variables_->taskCounters.flipsForTask = flips;
}
int GameEngine::getFlipAmountForAchievement() const {
    return variables_->taskCounters.flipsForTask;
}

void GameEngine::clearTaskCounters() {
    // Score, coins and ropes of the round lie outside this struct and survive the reset. The
    // player holds counters of its own, which must be cleared in the same go.
    variables_->taskCounters = {};
    getPlayer()->clearTaskCounters();
}

void GameEngine::checkWhetherPlayerPassedFriendsScore(int /*before*/, int after) {
    // The index walks down the list as friends are passed and reaches -1 after the last one, which
    // ends the checks.
    const int index = friendsScores_->getLastIndex();
    if (index < 0 || index >= std::ssize(friendsScores_->getEntries())) return;
    const ScoreDataForGame& nextFriend = friendsScores_->getEntries()[index];
    // A tie does not count: a friend with 500 is passed at 501. One friend at most is passed per
    // call, and the next waits for a later rise in score.
    if (nextFriend.score >= after) return;
    getGameScene()->showFriendScorePassedAnimation(friendsScores_->getOwnEntry(), nextFriend);
    friendsScores_->setLastIndex(index - 1);
}

void GameEngine::updateScoreAndTimers(float dt, bool skipTasks) {
    GameEngineVariables& v = *variables_;
    if (v.player->isAlive()) {
        v.gameScene->updateScore(getScore(), getHeight(), v.coinsCollected, false);
        const bool tasksCount = !skipTasks && !isTutorialModeOn() && !v.kidsMode;
        // Tasks stand still during the camera intro unless the player has already taken off.
        if (tasksCount && (!v.cameraIntro || v.player->isLaunched())) {
            v.settings->getAchievementManager()->updateDuringGame(this, dt);
        }
    }
    v.magnetTime.advance(dt);
    v.powerRopeTime.advance(dt);
    if (Rope* rope = v.player->getRope()) rope->updateRopeType();
    updateGameOverCountdown(dt);
}

void GameEngine::gameOver() {
    GameEngineVariables& v = *variables_;
    // Cut to zero, both boosts stop at once, because a timer runs only while more than zero is
    // left.
    v.magnetTime.cutShort();
    v.powerRopeTime.cutShort();
    // The freeze for the first shot would hold the countdown up, asking a drowned character to shoot.
    v.secondTutorialTimer = GameEngineVariables::kNotRunning;
    // A repeated call does not start the two seconds afresh: with 1.2 left, they stay 1.2.
    if (v.gameOverCountdown == GameEngineVariables::kNotRunning) v.gameOverCountdown = kGameOverDelay;
    // The round ends with the fall: a stunt's notice would otherwise stand over the sinking hero until the report.
    v.gameScene->hideNotices();
}

void GameEngine::updateGameOverCountdown(float dt) {
    float& countdown = variables_->gameOverCountdown;
    // Negative means either not begun (-1) or already fired (-0.1); in both cases there is nothing
    // to count.
    if (countdown < 0) return;
    countdown -= dt;
    if (countdown <= 0) showGameOverImmediately();
}

void GameEngine::showGameOverImmediately() {
    // Marked before the report, so a later gameOver finds the countdown used up and cannot start
    // another. This also holds when the report is called for directly and the countdown never ran.
    variables_->gameOverCountdown = kCountdownFired;
    if (!getGameScene()->isGameOver()) getGameScene()->reportGameOver();
}

}  // namespace aiora
