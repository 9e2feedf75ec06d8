/*
 * Keeps the player's social flags and small counters in UserDefaults. The flags for asking friends
 * and for the Fabo login are also held in members, so that a repeated event skips the write, while
 * the counters and the tutorial flag are read back from storage each time. Methods with a flush
 * argument force the write out only when told to; the two member-backed flags leave that to a
 * later flush.
 */
#include "app/Settings.h"
#include "engine/storage/UserDefaults.h"
#include "model/Saturate.h"
#include "model/SettingsPlayer.h"
#include "screens/menu/MenuSceneQuellara.h"

namespace aiora {

using namespace engine;

void SettingsPlayer::userJustRequestedFriends() {
    if (!hasRequestedFriends_) completeHasRequestedFriends();
}

void SettingsPlayer::completeHasRequestedFriends() {
    hasRequestedFriends_ = true;
    UserDefaults::get().setBool(SETTINGS_HAS_REQUESTED_FRIENDS, true);
}

void SettingsPlayer::userLoggedInToFaboSuccess() {
    if (!hasLoggedInToFabo_) completeHasLoggedInToFabo();
    // It may be another account, which has not seen the best score yet.
    storePublishedScore(0);
}

void SettingsPlayer::completeHasLoggedInToFabo() {
    hasLoggedInToFabo_ = true;
    UserDefaults::get().setBool(SETTINGS_HAS_LOGGED_TO_FABO, true);
    // There may be no menu scene when the login completes. One that exists is told only after the
    // flag is set, so it can already see the new state.
    if (MenuSceneQuellara* menu = settings_->getMenuScene()) menu->updateCoinRelatedThings();
}

void SettingsPlayer::setHasPlayedTutorialAtLeastOnce(bool played, bool flush) {
    UserDefaults::get().setBool(SETTINGS_HAS_PLAYED_TUTORIAL, played);
    if (flush) UserDefaults::get().flush();
}

bool SettingsPlayer::getHasPlayedTutorialAtLeastOnce() const {
    return UserDefaults::get().getBool(SETTINGS_HAS_PLAYED_TUTORIAL);
}

// Reads the stored number, adds one and writes it back, so a stored 4 becomes 5. The sum
// saturates, so that a full counter does not overflow.
void SettingsPlayer::incrementIntegerForKey(const std::string& key, bool flush) {
    UserDefaults& defaults = UserDefaults::get();
    defaults.setInt(key, saturatedSum(defaults.getInt(key), 1));
    if (flush) defaults.flush();
}

void SettingsPlayer::userRequestedLife(bool flush) {
    incrementIntegerForKey(SETTINGS_USER_REQUESTED_LIVES, flush);
}

void SettingsPlayer::userReceivedLife(bool flush) {
    incrementIntegerForKey(SETTINGS_USER_RECEIVED_LIVES, flush);
}

void SettingsPlayer::userGaveLife(bool flush) {
    incrementIntegerForKey(SETTINGS_USER_GAVE_LIVES, flush);
}

void SettingsPlayer::incrementAmountOfShopTutorialShown(bool flush) {
    incrementIntegerForKey(SETTINGS_SHOPTUTORIALS_SHOWN, flush);
}

int SettingsPlayer::getLivesRequested() const {
    return UserDefaults::get().getInt(SETTINGS_USER_REQUESTED_LIVES);
}

int SettingsPlayer::getLivesGiven() const {
    return UserDefaults::get().getInt(SETTINGS_USER_GAVE_LIVES);
}

int SettingsPlayer::getShopTutorialsShown() const {
    return UserDefaults::get().getInt(SETTINGS_SHOPTUTORIALS_SHOWN);
}

}  // namespace aiora
