/*
 * Moves a player's standing to a wanted value by calling the model's operations, often one step at
 * a time until the value is reached. Most arguments pass a range check before anything changes.
 * Changes that the menu displays are followed by a refresh, which does nothing when the menu is
 * not on stage. Starting and leaving a round also run frames until loading ends.
 */
#include "Progress.h"

#include <fmt/core.h>

#include <stdexcept>

#include "Observe.h"
#include "Rig.h"
#include "app/Settings.h"
#include "game/round/GameScene.h"
#include "game/round/Tutorial.h"
#include "model/Character.h"
#include "model/ConsumableItem.h"
#include "model/LivesHandler.h"
#include "model/Pet.h"
#include "model/SettingsPlayer.h"
#include "model/ShopItem.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "services/messages/MessageStore.h"
#include "tasks/AchievementManager.h"

namespace aiora::playtest {
namespace {

Settings& settings() {
    return *Settings::getSettingsSingleton();
}

SettingsPlayer& progress() {
    return *settings().getSettingsPlayer();
}

// Both ends are allowed. The value is returned so that the check can sit inside the call that uses
// it.
int within(int value, int least, int most) {
    if (value < least || value > most) throw std::runtime_error(fmt::format("must be from {} to {}", least, most));
    return value;
}

Level toLevel(int number) {
    return static_cast<Level>(within(number, LEVEL_1, LEVEL_KIDS));
}

// The menu writes what its carousels show back to the hub, so they must follow.
void refreshMenu() {
    MenuSceneQuellara* menu = currentMenu();
    if (!menu) return;
    menu->updateCharaterAndPetMenuAndSetSelected();
    menu->updateLevelMenu();
    menu->updateCoinRelatedThings();
}

}  // namespace

void setCoins(int coins) {
    // The model takes a change and not a total: going from 300 coins to 50 passes -250.
    progress().modifyCoinsAndSave(within(coins, 0, std::numeric_limits<int>::max()) - progress().getCoins());
    refreshMenu();
}

void setLives(int lives) {
    LivesHandler& handler = *progress().getLivesHandler();
    // This must come before the loops, which step one life at a time and might never reach a
    // number above the maximum.
    within(lives, 0, handler.getMaxAmountOfLives());
    while (handler.getLivesRemaining() > lives) handler.decreaseLife();
    while (handler.getLivesRemaining() < lives) handler.incrementLife();
}

void setGames(int games) {
    constexpr int kMostGames = 10000;
    // The present count is the lower bound, so asking for fewer games throws, and asking for the
    // same number changes nothing.
    within(games, settings().getPlayedGamesAmount(), kMostGames);
    while (settings().getPlayedGamesAmount() < games) settings().incrementPlayedGamesAmount();
}

void setCharacter(int index) {
    // The index is checked first, so a wrong one throws before anything is bought or selected.
    settings().getCharacterInIndex(within(index, 0, settings().getCharacterCount() - 1))->buy();
    settings().setCharacter(index);
    refreshMenu();
}

void setPet(int index) {
    settings().getPetInIndex(within(index, 0, settings().getPetCount() - 1))->buy();
    settings().setPet(index);
    refreshMenu();
}

void setBest(int level, int score) {
    settings().checkIfUnlocksLevelOrPet(score, toLevel(level));
    // The menu would otherwise take it for the last round's doing, and point the news out.
    settings().setLevelUnlockedInPreviousPlay(LEVEL_NONE);
    settings().setPetUnlockedInPreviousPlay(0);
    refreshMenu();
}

void setTutorialDone() {
    for (int id = 0; id < TUTORIAL_COUNT; ++id) settings().setShowTutorial(id, false);
    progress().setHasPlayedTutorialAtLeastOnce(true, true);
}

void setUpgrade(int item, int level) {
    ShopItem& row = *progress().getShopItem(static_cast<ShopItemType>(within(item, SHOPITEM_MAGNET, SHOPITEM_AIRBAG)));
    // A level at or below the present one changes nothing. From 2 to 4 the row is set to 3, then
    // 4. If the top comes first this throws, and the levels gained so far stay.
    while (row.getItemLevel() < level) {
        if (row.isAtMaxLevel()) throw std::runtime_error(fmt::format("the highest level is {}", row.getItemLevel()));
        row.setLevel(row.getItemLevel() + 1, true);
    }
}

void setBoost(int boost) {
    within(boost, CONSUMABLE_AIRBAG, CONSUMABLE_KIDS_MODE);
    progress().getConsumableItem(static_cast<ConsumableItemType>(boost))->setEnabledState(true);
}

void setMultiplier(int multiplier) {
    AchievementManager& tasks = *settings().getAchievementManager();
    // The multiplier is counted as one more than its level, so a wish for 3 is met at level 2.
    // Each pass collects all the active tasks and then brings in the next set; without that second
    // step there would be no progress.
    while (tasks.getLengthMultiplierLevel() + 1 < multiplier) {
        if (tasks.allTasksInWholeGameCompleted()) {
            throw std::runtime_error(fmt::format("the highest is {}", tasks.getLengthMultiplier()));
        }
        for (Achievement* task : tasks.getActiveTasks()) tasks.forceCollectAchievement(task, true, true);
        tasks.collectRewardAndPopulateNewActiveTasks();
    }
}

void addMessage(int type) {
    MessageStore& store = *settings().getMsgStore();
    // The revision goes into the id, so messages added at different revisions do not share one:
    // revision 7 gives script7.
    const std::string id = fmt::format("script{}", store.getMessagesRevision());
    store.addNewMessages({{id, "0", "9000", "Penelope", "0", messageTypeFromText(std::to_string(type)), "0"}});
}

void startRound(Rig& rig, int level) {
    if (MenuSceneQuellara* menu = currentMenu()) {
        menu->startGame(toLevel(level));
    } else if (GameScene* scene = currentRound()) {
        // The restart takes no level, so the new one has to be in the settings before it.
        settings().setCurrentLevel(toLevel(level));
        scene->menuRestartCallback();
    } else {
        throw std::runtime_error("a scene is loading");
    }
    rig.finishLoading();
}

void leaveRound(Rig& rig) {
    GameScene* scene = currentRound();
    if (!scene) throw std::runtime_error("no round is on stage");
    scene->menuExitCallback(nullptr, true);
    rig.finishLoading();
}

}  // namespace aiora::playtest
