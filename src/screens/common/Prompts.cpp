/*
 * Offers the prompts that depend on the state of the platform, the games service or the social
 * network. Each function asks for that state when it is called and stores nothing, so a later call
 * can turn out differently.
 */
#include "screens/common/Prompts.h"

#include "app/Settings.h"
#include "platform/BaseClassAndroid.h"
#include "services/games/GooglePlayServiceAndroid.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "ui/Localization.h"
#include "ui/PlomDialog.h"

namespace aiora {

std::string connectionErrorText() {
    return Localization::getStr(BaseClassAndroid::platformPresent() ? "connectionerror" : "playingoffline");
}

PlomDialog* showConnectionErrorDialog(IDialogParent* parent, IPlomButtonListener* listener, engine::Vec2 ratio) {
    PlomDialog* dialog = PlomDialog::create(parent, listener, ratio);
    dialog->setBody(connectionErrorText());
    dialog->addClosebutton(PlomDialog::kCloseByItself);
    dialog->show();
    return dialog;
}

// One call does one of the two: nothing here goes on to the achievements after a sign-in.
void showAchievementsOrSignIn() {
    GooglePlayServiceAndroid* service = Settings::getSettingsSingleton()->getGooglePlayServices();
    if (!service) return;
    if (service->currentlyConnected()) {
        service->showAchievements();
    } else {
        service->startSignIn();
    }
}

// The login check comes first, so the interface is not even fetched for a player who is logged
// out.
void inviteFriendsIfLoggedIn() {
    const Settings* settings = Settings::getSettingsSingleton();
    if (settings->isLoggedToFabo())
        settings->getFacebookInterface()->inviteFriends(Localization::getStr("invitefriends"));
}

}  // namespace aiora
