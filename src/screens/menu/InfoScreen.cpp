/*
 * Shows the credits and version over a disabled parent, with two buttons that leave for the
 * platform's mail and licence pages. Button presses arrive in plomButtonPressed(), which either
 * closes the screen or goes through openLink(), so each link is reported before it opens.
 */
#include "screens/menu/InfoScreen.h"

#include "app/Settings.h"
#include "platform/BaseClassAndroid.h"
#include "screens/common/Backdrop.h"
#include "screens/common/Buttons.h"
#include "ui/IDialogParent.h"
#include "ui/Localization.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"

namespace aiora {

using namespace engine;

namespace {

enum ButtonId { kCloseButton, kWriteToUsButton, kAgreementButton };

constexpr int kCloseButtonZ = 100;

// Where the platform has no answer it gives a negative error code, which is not for the player to read.
std::string versionText() {
    const std::string version = BaseClassAndroid::getPropertyFromPlatform("version");
    // A reply of "-1" becomes an empty text, while "1.4" passes unchanged. The credits line is
    // shown either way, with nothing in place of the version.
    return version.starts_with('-') ? "" : version;
}

void openLink(const std::string& analyticsAction, void (*open)()) {
    Settings::aSendEvent("infoscreen", analyticsAction, "", 0);
    // Set before the link opens, because opening it can send the game to the background and the
    // next resume must already find the flag.
    Settings::doNotShowFullscreenAdInNextResume = true;
    open();
}

}  // namespace

InfoScreen* InfoScreen::create(IDialogParent* parent, Vec2 sizeRatio) {
    return parent->addChild(make<InfoScreen>(parent, sizeRatio));
}

InfoScreen::InfoScreen(IDialogParent* parent, Vec2 sizeRatio) : host_(parent) {
    placePanel(this, parent, sizeRatio);
    addDimmer(this);
    const auto [w, h] = getContentSize();
    addImageButton(this, "buttons/button_exit.png", {0.9f * w, 0.15f * h}, {0.2f, 0.2f}, this, kCloseButton,
                   kCloseButtonZ);

    PU::addSprite(this, "vossalogo.png", w / 2, h, 0.7f, 0.4f, 0.5f, 1);
    PU::addLabelCentered(this, Localization::getStrReplace("developedby", "VERSION", versionText()), w / 2, 0.6f * h,
                         0.8f * w, 0.2f * h, 0.5f, 1);
    // The two buttons stand at equal distances from the middle, 0.18 of the width to either side.
    addLinkButton("writetous", kWriteToUsButton, 0.32f * w);
    addLinkButton("useragreement", kAgreementButton, 0.68f * w);
}

void InfoScreen::addLinkButton(const std::string& textKey, int id, float x) {
    const std::string background = "buttons/buttonbg.png";
    PlomButton* button = PlomButton::createTextButton(background, background, Localization::getStr(textKey), 8, x,
                                                      0.3f * getContentSize().height, this, id, 0, 87);
    button->setSelectedScale(1.2f);
    addChild(PU::scaleNode(this, button, 0.34f, 0.1f));
}

void InfoScreen::show() {
    host_->disable();
}

void InfoScreen::close() {
    // The host gets its input back first; after the removal this object may no longer exist.
    host_->enable();
    removeFromParent();
}

void InfoScreen::plomButtonPressed(int id) {
    switch (id) {
        case kCloseButton: return close();
        case kWriteToUsButton: return openLink("write_to_us", BaseClassAndroid::openVossaMail);
        case kAgreementButton: return openLink("show_agreement", BaseClassAndroid::openLicenseUrl);
    }
}

}  // namespace aiora
