/*
 * Shows a panel with friends' scores over its owner. What fills it depends on the login and the
 * connection when it is built: the score list, a login prompt or a connection error. While the
 * prompt is up, each update looks for a finished login and then puts the list in its place. The
 * panel is built hidden; show() disables the owner and close() enables it again, so the two belong
 * together.
 */
#include "screens/social/ScoreList.h"

#include "app/Settings.h"
#include "screens/common/Backdrop.h"
#include "screens/common/Buttons.h"
#include "screens/common/Prompts.h"
#include "screens/social/ScoreListLayer.h"
#include "services/ads/AdmobInterfaceAndroid.h"
#include "services/games/GooglePlayServiceAndroid.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "ui/IDialogParent.h"
#include "ui/Localization.h"
#include "ui/PU.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kFrameZ = 10;
constexpr int kTitleZ = 12;
constexpr int kLeaderboardsButtonZ = 20;
constexpr int kCloseButtonZ = 101;

}  // namespace

// The panel is placed before build(), which lays everything out from its size. It joins the owner
// still invisible, and the caller has to call show().
ScoreList* ScoreList::create(IDialogParent* owner, Settings* settings, Vec2 ratio) {
    auto* panel = make<ScoreList>(owner, settings);
    placePanel(panel, owner, ratio);
    panel->build();
    return owner->addChild(panel);
}

// Updates are scheduled from the start, so update() has to cope with either layer being absent.
ScoreList::ScoreList(IDialogParent* owner, Settings* settings) : owner_(owner), settings_(settings) {
    setVisible(false);
    scheduleUpdate();
}

void ScoreList::build() {
    const auto [w, h] = getContentSize();
    addBackdrop(this, "selpanelbg.png", 180);
    addBackdrop(this, "selpanel.png", 255, kFrameZ);
    PU::addLabel(this, Localization::getStr("friendsscores"), 0.02f * w, h, 0.7f * w, 0.15f * h, 0, 1, kTitleZ);

    const Vec2 fit{0.22f, 0.22f};
    addImageButton(this, "buttons/button_close.png", {0.92f * w, 0.13f * h}, fit, this, kCloseButton, kCloseButtonZ);
    addImageButton(this, "buttons/leaderboards4.png", {0.08f * w, 0.13f * h}, fit, this, kLeaderboardsButton,
                   kLeaderboardsButtonZ);

    // Chosen once, when the panel is built. The login is tested first, so a player who is logged
    // in gets the list without the connection being looked at.
    if (settings_->isLoggedToFabo()) {
        createScoreLayer();
    } else if (settings_->getFacebookInterface()->isConnectedToInternet()) {
        createFaboLoginLayer();
    } else {
        PU::addLabelCentered(this, connectionErrorText(), w / 2, h / 2, 0.7f * w, 0.4f * h, 0.5f, 0.5f, 1);
    }
}

void ScoreList::createScoreLayer() {
    const auto [w, h] = getContentSize();
    // Leaves a fifth of the width free on either side and a tenth of the height above and below.
    friendsList_ = addChild(ScoreListLayer::create(this, SCORE_FRIENDS, {0.2f * w, 0.1f * h, 0.6f * w, 0.8f * h}));
}

void ScoreList::createFaboLoginLayer() {
    const auto [w, h] = getContentSize();
    // The whole face is one button, so a tap on the logo or on the text both log in. Its children
    // are placed in its own coordinates: 0.35 * w is the middle of a face 0.7 * w wide.
    Node* face = PU::addNode(nullptr, 0, 0, 0.7f * w, 0.7f * h);
    PU::addSprite(face, "facebook_button.png", 0.35f * w, 0.42f * h, 0.5f, 0.5f);
    PU::addLabelCentered(face, Localization::getStr("loginfaboedesc3"), 0.35f * w, 0.14f * h, 0.7f * w, 0.21f * h);

    loginLayer_ = addChild(Layer::create());
    addNodeButton(loginLayer_, face, {w / 2, h / 2}, this, kLoginButton);
}

void ScoreList::show() {
    owner_->disable();
    setVisible(true);
    Settings::aSendView("scorelist");
}

void ScoreList::close() {
    owner_->enable();
    // Comes last, because the panel may not outlive its removal, and nothing here may touch its
    // members afterwards.
    removeFromParent();
}

void ScoreList::update(float dt) {
    // The login ends outside this class, so it is polled for. Clearing the pointer after the
    // removal keeps the swap from running again in the next frame, and the new list gets its first
    // updateScores() then.
    if (loginLayer_ && settings_->isLoggedToFabo()) {
        removeChild(loginLayer_);
        loginLayer_ = nullptr;
        createScoreLayer();
    } else if (friendsList_) {
        friendsList_->updateScores(dt);
    }
}

void ScoreList::plomButtonPressed(int id) {
    switch (id) {
        case kCloseButton: close(); break;
        case kLoginButton:
            // Only starts the login; the prompt stays until update() sees the player logged in.
            settings_->getFacebookInterface()->authorizeUser();
            Settings::aSendView("login_to_fb_from_scorelist");
            break;
        case kInviteButton:
            Settings::aSendView("request_friends_from_scorelist");
            settings_->getFacebookInterface()->inviteFriends(Localization::getStr("invitefriends"));
            break;
        case kLeaderboardsButton: showLeaderboards(); break;
    }
}

void ScoreList::showLeaderboards() {
    settings_->getAdInterface()->hideBannerAd();
    GooglePlayServiceAndroid* service = settings_->getGooglePlayServices();
    // Without a games service the tap ends here, after the banner has been hidden.
    if (!service) return;

    if (service->currentlyConnected()) {
        Settings::aSendView("googleplay_show_leaderboard");
        // Called before the leaderboards open, so that new scores are handed over first.
        service->uploadNewScores();
        service->showLeaderboards();
    } else {
        Settings::aSendView("googleplay_start_signin");
        // Nothing here opens the leaderboards once the sign-in is done; the player presses the
        // button again, and the service is then connected.
        service->startSignIn();
    }
}

}  // namespace aiora
