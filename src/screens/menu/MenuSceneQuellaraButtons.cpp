/*
 * Answers presses of the menu's buttons and opens the dialogs for leaving, signing out, rating and
 * liking. plomButtonPressable decides whether an id may be pressed at the moment, and
 * plomButtonPressed passes it to its handler. The dialogs' buttons take their ids from the same
 * enum, so the player's answer comes back through the same switch. Handlers that need the network
 * or the platform first ask requireConnection or requirePlatform, which show the connection error
 * themselves when they return false.
 */
#include <algorithm>

#include "app/Settings.h"
#include "engine/scene/Sprite.h"
#include "platform/BaseClassAndroid.h"
#include "screens/common/Prompts.h"
#include "screens/menu/MenuButtonId.h"
#include "screens/menu/MenuSceneQuellara.h"
#include "services/games/GooglePlayServiceAndroid.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "ui/Localization.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"
#include "ui/PlomDialog.h"

namespace aiora {

using namespace engine;

namespace {

// By then the screens have all but come to rest.
constexpr float kUnpressableTransitionSeconds = 0.52f;
constexpr float kMinSignOutIconWidth = 144;

// For an action that has no screen of its own: the player is back in the menu at once.
void sendPassingView(const std::string& view) {
    Settings::aSendView(view);
    Settings::aSendView("mainmenu");
}

// The name is put together from its parts: "sfx" and true give "toggle_sfx_on".
void sendToggleEvent(const std::string& what, bool on) {
    Settings::aSendEvent("mainmenu", "toggle_" + what + (on ? "_on" : "_off"), "", 0);
}

}  // namespace

bool MenuSceneQuellara::plomButtonPressable(int id) {
    // Holds for the coin counter too. A slide takes one second, so presses are refused for roughly
    // its first half and accepted while it eases to its end.
    if (transition_ && transition_->elapsed <= kUnpressableTransitionSeconds) return false;
    // Other buttons follow menuDisabled_ alone. The coin counter ignores it, but is refused in
    // kids mode and while a reward notice is open over a disabled menu.
    if (id != kMenuCoins) return !menuDisabled_;
    // The coin counter is drawn above every panel, and works there.
    return !kidsModeShown_ && !(rewardNotice_ && menuDisabled_);
}

void MenuSceneQuellara::plomButtonPressed(int id) {
    // These ids form a range, one per card, and become a zero-based card number: 41 gives card 0
    // and 43 gives card 2.
    if (id >= kMenuFirstLeaderboard && id <= kMenuLastLeaderboard)
        return leaderboardPressed(id - kMenuFirstLeaderboard);
    // There is no default, so an id without a case here is ignored.
    switch (id) {
        case kMenuPlay: return choicePlayPressed();
        case kMenuPlayKidsMode: return kidsPlayPressed();
        case kMenuPlayLevel: return levelPlayPressed();
        case kMenuShopPlay: return shopPlayPressed();
        case kMenuBack: doTransition(Screen::Main); return resetCharPetSliders();
        case kMenuSound: return soundTogglePressed();
        case kMenuMusic: return musicTogglePressed();
        case kMenuTaskList: return showTaskList();
        case kMenuOptions: return showOptionsMenu();
        case kMenuScoreList: return showScoreList();
        case kMenuCoins: return getMoreCoins(false);
        case kMenuBuy: return buyConfirmed();
        case kMenuCancelBuy: return buyCancelled();
        case kMenuLogin: return loginPressed();
        case kMenuInvite: return invitePressed();
        case kMenuAchievements: return achievementsPressed();
        case kMenuGamesService: return handleGooglePlusButtonPressed();
        // handleGooglePlusButtonPressed checks the service before it opens the dialog that holds
        // this button, so the pointer is used directly.
        case kMenuSignOut: settings_->getGooglePlayServices()->signOut(); return closeDialog();
        case kMenuExitYes: return exit();
        case kMenuExitNo:
        case kMenuStaySignedIn: return closeDialog();
        case kMenuRateYes:
        case kMenuRateNo:
        case kMenuRateNever:
        case kMenuLikeYes:
        case kMenuLikeNo: return promptAnswered(id);
    }
}

void MenuSceneQuellara::soundTogglePressed() {
    // The click answers switching on, and can only be queued once the sound is on.
    playClickNextFrame_ = !settings_->getSound();
    settings_->toggleSound();
    // Read again after the toggle, so the event reports the new state and not the one the player
    // left.
    sendToggleEvent("sfx", settings_->getSound());
}

void MenuSceneQuellara::musicTogglePressed() {
    settings_->toggleMusic();
    sendToggleEvent("music", settings_->getMusic());
}

bool MenuSceneQuellara::requireConnection() {
    FacebookInterfaceAndroid* social = settings_->getFacebookInterface();
    // A missing interface counts as no connection. Callers may therefore use the interface without
    // a check of their own once this has returned true.
    if (social && social->isConnectedToInternet()) return true;
    showConnectionError();
    return false;
}

void MenuSceneQuellara::showConnectionError() {
    // openDialog_ has room for one dialog, so the current one is closed before its pointer is
    // overwritten.
    closeDialog();
    openDialog_ = showConnectionErrorDialog(this, this);
}

// Without the platform a sign-in does nothing at all, so every games-service button says so instead.
bool MenuSceneQuellara::requirePlatform() {
    if (BaseClassAndroid::platformPresent()) return true;
    showConnectionError();
    return false;
}

void MenuSceneQuellara::loginPressed() {
    if (!requireConnection()) return;
    sendPassingView("login_to_fb_from_mainmenu");
    settings_->getFacebookInterface()->authorizeUser();
}

void MenuSceneQuellara::invitePressed() {
    if (!requireConnection()) return;
    sendPassingView("request_friends_from_mainmenu");
    inviteFriendsIfLoggedIn();
}

void MenuSceneQuellara::achievementsPressed() {
    // The two failures differ: without a service the press has no effect, while a missing platform
    // brings up the connection error.
    if (!settings_->getGooglePlayServices() || !requirePlatform()) return;
    showAchievementsOrSignIn();
}

void MenuSceneQuellara::leaderboardPressed(int card) {
    GooglePlayServiceAndroid* service = settings_->getGooglePlayServices();
    if (!service || !requirePlatform()) return;
    if (service->currentlyConnected()) {
        // The view name carries the zero-based card, so the leaderboard of LEVEL_1 is reported
        // with a 0.
        Settings::aSendView("googleplay_show_leaderboard_for_level_" + Localization::intToString(card));
        // New scores are sent before the leaderboard is opened, so that it has a chance to include
        // them.
        service->uploadNewScores();
        service->showLeaderboardsForLevel(static_cast<Level>(LEVEL_1 + card));
    } else {
        Settings::aSendView("googleplay_start_signin");
        service->startSignIn();
    }
}

void MenuSceneQuellara::handleGooglePlusButtonPressed() {
    GooglePlayServiceAndroid* service = settings_->getGooglePlayServices();
    if (!service || !requirePlatform()) return;
    // One button serves both ways: it offers to sign out while connected and starts a sign-in
    // otherwise.
    if (service->currentlyConnected()) return showSignOutDialog();
    Settings::aSendView("google_plus_startsign");
    service->startSignIn();
}

void MenuSceneQuellara::showSignOutDialog() {
    Settings::aSendView("google_plus_show_signout");
    PlomDialog* dialog = showDialog("Google+", "");
    const float height = dialog->getContentSize().height;

    Sprite* icon = Sprite::create("buttons/googleicon.png");
    dialog->setThumb(icon, true);
    // Measured after setThumb, so it is the width the icon has in the dialog, not that of the
    // picture file.
    const float fittedWidth = PU::getW(icon);
    // The icon is shrunk to half its width, but not below the minimum, and is not enlarged: a
    // width of 400 becomes 200, 200 becomes 144, and 100 stays 100.
    PU::scaleNodeMaxSize(icon, std::clamp(kMinSignOutIconWidth, fittedWidth / 2, fittedWidth), height);
    icon->setPositionY(0.65f * height);

    dialog->addTextButton(Localization::getStr("logoutgoogle"), kMenuSignOut)->setPositionY(0.3f * height);
    // Closing by the cross comes back as an id of its own, which only closes the dialog and leaves
    // the player signed in.
    dialog->addClosebutton(kMenuStaySignedIn);
}

void MenuSceneQuellara::doExit() {
    // Only asks: the program ends when kMenuExitYes comes back and calls exit.
    PlomDialog* dialog = showDialog(Localization::getStr("reallyexittopic"), Localization::getStr("reallyexittext"));
    dialog->addTextButton(Localization::getStr("yes"), kMenuExitYes);
    dialog->addTextButton(Localization::getStr("no"), kMenuExitNo);
}

void MenuSceneQuellara::showRateOurGame() {
    Settings::aSendView("rate_us_dialog");
    // A player who has rated some version before gets a different text.
    const char* bodyKey = settings_->hasRatedAnyVersion() ? "ratemedescversion" : "ratemedesc";
    PlomDialog* dialog = showDialog(Localization::getStr("rateme"), Localization::getStr(bodyKey));
    dialog->setThumb(Sprite::create("characters/character_artemis_big.png"), false);
    dialog->addTextButton(Localization::getStr("yes"), kMenuRateYes);
    dialog->addTextButton(Localization::getStr("no"), kMenuRateNo);
    dialog->addTextButton(Localization::getStr("dontaskagain"), kMenuRateNever);
}

void MenuSceneQuellara::showLikeUs() {
    Settings::aSendView("like_us_dialog");
    PlomDialog* dialog = showDialog(Localization::getStr("likeustopic"), Localization::getStr("likeusdesc"));
    dialog->setThumb(Sprite::create("facebook_like_button.png"), false);
    dialog->addTextButton(Localization::getStr("yes"), kMenuLikeYes);
    dialog->addTextButton(Localization::getStr("no"), kMenuLikeNo);
}

void MenuSceneQuellara::promptAnswered(int id) {
    switch (id) {
        case kMenuRateYes:
            // The view is sent before the store opens, while the menu is still in front.
            sendPassingView("external_rate_game");
            PU::gotoGameInStore();
            settings_->doneRateOurGame();
            break;
        // A plain no changes no setting, so shouldShowRateOurGame is left to decide about later
        // runs. Yes and "don't ask again" are each recorded in the settings.
        case kMenuRateNo: sendPassingView("rategame_no"); break;
        case kMenuRateNever:
            sendPassingView("rategame_dont_ask_again");
            settings_->cancelRateOurGame();
            break;
        case kMenuLikeYes:
            sendPassingView("external_like_us");
            // The prompt can be answered without the interface; the view is still sent and the
            // dialog still closes.
            if (FacebookInterfaceAndroid* social = settings_->getFacebookInterface()) social->likeUs();
            break;
        case kMenuLikeNo: sendPassingView("likeus_no"); break;
    }
    // Shared by all the answers, so the cases above must break and not return.
    closeDialog();
}

}  // namespace aiora
