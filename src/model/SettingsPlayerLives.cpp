/*
 * Stores the lives as levels of shop items and manages the free reloads that fill them.
 * LivesHandler reads and writes through the FromDisk and ToDisk methods, so lives and the next
 * life's time are covered by the save checksum. isLifeReloadAvailable tells which reload comes
 * next and whether its condition is met; useReload_AndSetLivesToMax checks only the count, so ask
 * the former first.
 */
#include "app/Settings.h"
#include "model/LevelItem.h"
#include "model/LivesHandler.h"
#include "model/SettingsPlayer.h"
#include "model/ShopItem.h"
#include "services/analytics/GoogleAnalyticsInterfaceAndroid.h"
#include "ui/Audio.h"

namespace aiora {

int SettingsPlayer::getAmountOfFreeLifeReloads() const {
    return itemLevel(SHOPITEM_FREE_LIFE_RELOADS);
}

// The last two reloads each ask for something first: a login, and then an invitation to friends.
bool SettingsPlayer::isLifeReloadAvailable(LifeReloadType& kind) const {
    // A new player's 4 reloads go like this: 4 and 3 are free, 2 asks for the login, 1 for the
    // invitation, and 0 leaves none.
    const int reloads = getAmountOfFreeLifeReloads();
    if (reloads >= 3) {
        kind = LIFE_RELOAD_FREE;
    } else if (reloads == 2) {
        kind = settings_->isLoggedToFabo() ? LIFE_RELOAD_FREE_FACEBOOK : LIFE_RELOAD_NEEDS_FACEBOOK;
    } else if (reloads == 1) {
        kind = hasRequestedFriends_ ? LIFE_RELOAD_FREE_FRIENDS : LIFE_RELOAD_NEEDS_FRIENDS;
    } else {
        kind = LIFE_RELOAD_NONE;
    }
    return kind == LIFE_RELOAD_FREE || kind == LIFE_RELOAD_FREE_FACEBOOK || kind == LIFE_RELOAD_FREE_FRIENDS;
}

void SettingsPlayer::useReload_AndSetLivesToMax() {
    const int reloads = getAmountOfFreeLifeReloads();
    if (reloads <= 0) return;
    // Set without a commit, so the checksum is renewed only by a later one.
    getShopItem(SHOPITEM_FREE_LIFE_RELOADS)->setLevel(reloads - 1, false);
    lives_->setLivesToMax();
    settings_->getAudio()->playSound(SOUND_OSTO2_A);
}

// A beginner should not run out of lives: the worse the best score, the longer the help lasts.
void SettingsPlayer::giveFreeLifeReloadIfHasNotGottenFarEnough() {
    const int best = getLevelItem(LEVEL_1)->getHighscore();
    if (best >= 8000 && getLevelItem(LEVEL_2)->isUnlocked()) return;

    // A best of 6000 is helped up to round 30. A best of 9000 gets here only while level 2 is
    // locked, and is helped up to round 25.
    const int lastHelpedRound = best < 5000 ? 40 : best < 8000 ? 30 : 25;
    if (settings_->getPlayedGamesAmount() > lastHelpedRound) return;
    getShopItem(SHOPITEM_FREE_LIFE_RELOADS)->setLevel(getAmountOfFreeLifeReloads() + 1, true);
}

// The default passed in is ignored, because the item's row in the shop table has its own.
int SettingsPlayer::getAmountOfLives_FromDisk(int) const {
    return itemLevel(SHOPITEM_LIVES);
}

std::int64_t SettingsPlayer::getNextlifeAt_FromDisk(std::int64_t) const {
    // Read as the stored 64-bit level, since itemLevel would narrow the time to an int.
    return getShopItem(SHOPITEM_NEXT_LIFE_TIME)->getStoredLevel();
}

void SettingsPlayer::setAmountOfLives_ToDisk(int lives, bool commit) {
    getShopItem(SHOPITEM_LIVES)->setLevel(lives, commit);
    if (auto* analytics = settings_->getAnalyticsInterface()) analytics->setCustomMetric(METRIC_LIVES, lives);
}

void SettingsPlayer::setNextlifeAt_ToDisk(std::int64_t epochSecond, bool commit) {
    getShopItem(SHOPITEM_NEXT_LIFE_TIME)->setLevel(epochSecond, commit);
}

bool SettingsPlayer::getHasBoughtDoubleLivesAmulet_ToDisk() const {
    return itemLevel(SHOPITEM_DOUBLE_LIVES_AMULET) > 0;
}

}  // namespace aiora
