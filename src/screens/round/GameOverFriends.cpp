/*
 * Fills the friends panel of the round's summary and keeps it up to date. updateFriendsPanel()
 * throws the two halves away and builds them anew from a snapshot of the social state, with
 * made-up rivals, real scores or a connection error on the left and at most one tile on the right.
 * watchFriendsPanel() compares that snapshot with the present state every few frames and starts
 * the next rebuild. The row and tile helpers draw into the current halves, so addFriendsHalves()
 * has to run before them.
 */
#include <algorithm>
#include <array>

#include "app/Settings.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/SystemLabel.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "model/Character.h"
#include "model/SettingsPlayer.h"
#include "screens/common/Buttons.h"
#include "screens/common/Names.h"
#include "screens/common/Palette.h"
#include "screens/common/Portrait.h"
#include "screens/common/Prompts.h"
#include "screens/common/Spinner.h"
#include "screens/round/GameOverQuellara.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "ui/Localization.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kRowCount = 3;
// At 60 frames a second this makes three checks a second.
constexpr int kFramesPerCheck = 20;
// Stands for the player where a character index is expected, so it must never be used to look up a
// character.
constexpr int kOwnRow = -1;

struct Rival {
    int score;
    int character;
};

// Whom a player without friends plays against: by Level, from 1, the best first.
constexpr std::array<std::array<Rival, kRowCount>, 5> kRivals{{
    {{{1670, 5}, {307, 7}, {50, 4}}},
    {{{8446, 9}, {6280, 7}, {240, 11}}},
    {{{9456, 1}, {7564, 10}, {1456, 7}}},
    {{{14789, 10}, {11256, 5}, {4565, 4}}},
    {{{22456, 11}, {15278, 6}, {5467, 7}}},
}};

constexpr int kTrayCap = 40;

// A tray whose rounded ends keep their shape however wide the half is.
Node* addHalf(Node* parent, const Rect& box) {
    Node* half = parent->addChild(Layer::create());
    half->setPosition(box.origin);
    half->setContentSize(box.size);
    PU::addCappedXBg(half, "friendspanel.png", kTrayCap, 0, 0, box.size.width, box.size.height, 0, 0, -1);
    return half;
}

std::string rowText(const std::string& name, int score) {
    return name + ": " + std::to_string(score);
}

}  // namespace

// Slots the player's best score into the level's three rivals. With a best of 400 on the first
// level, one rival (1670) is ahead, so the rows read 1670, 400 and 307, and 50 drops out. With a
// best of 20 all three are ahead, and the player is in none of the rows 0 to 2.
int GameOverQuellara::getFakeScoreListIdOrScore(int row, bool wantScore) {
    const Settings* settings = Settings::getSettingsSingleton();
    const int best = settings->getSettingsPlayer()->getCurrentBestScoreForCurrentLevel();
    // Levels outside the table use its nearest end.
    const auto& rivals = kRivals[std::clamp(settings->getCurrentLevel(), LEVEL_1, LEVEL_5) - LEVEL_1];

    // A rival with the same score counts as ahead, so a tie puts the player below.
    const auto place = std::ranges::count_if(rivals, [best](const Rival& rival) { return rival.score >= best; });
    // Rows after the player's take the rival one place higher in the table, as the player has used
    // up one row.
    const Rival entry = row == place ? Rival{best, kOwnRow} : rivals[row < place ? row : row - 1];
    return wantScore ? entry.score : entry.character;
}

// Whatever should cause a rebuild belongs in this snapshot. The connection is not part of it and
// is looked at only during a rebuild, which a return to the foreground sets off through its count.
GameOverQuellara::FriendsState GameOverQuellara::currentFriendsState() const {
    const AbstractFacebookInterface* social = settings_->getFacebookInterface();
    return {social->getNewestFriendScoreRevision(), social->getFbActionState(), settings_->getEnterForegroundCount(),
            settings_->isLoggedToFabo(), settings_->getSettingsPlayer()->getHasRequestedFriends()};
}

void GameOverQuellara::watchFriendsPanel() {
    if (++friendsFrameCounter_ < kFramesPerCheck) return;
    friendsFrameCounter_ = 0;
    // A portrait may arrive without any change in the state, so those missing at the last build
    // are asked for separately.
    if (currentFriendsState() != friendsState_ || std::ranges::any_of(awaitedPortraits_, hasPortrait)) {
        updateFriendsPanel();
    }
}

void GameOverQuellara::updateFriendsPanel() {
    if (kidsMode_ || !content_) return;
    addFriendsHalves();
    // Taken before the rows are built, so a change that comes later still differs from it at the
    // next check.
    friendsState_ = currentFriendsState();
    // Emptied before addRealFriendRows() notes the portraits still missing; an old entry whose
    // portrait has arrived would force a rebuild at every check.
    awaitedPortraits_.clear();

    if (!friendsState_.loggedIn) {
        addFriendsTile(kLoginTile, "facebook_button.png", "loginfaboedesc4");
        addFakeFriendRows();
        giveNamesOneSize(leftHalf_);
        hideRightHalf();
        return;
    }
    if (friendsState_.requestState == FB_STATE_FAILED || !settings_->getFacebookInterface()->isConnectedToInternet()) {
        showFriendsConnectionError();
        return;
    }

    const int rows = addRealFriendRows();
    giveNamesOneSize(leftHalf_);
    // The video offer goes before the invitation, which appears only when the ranking has one row
    // or none.
    if (videoOffer_) {
        addFriendsTile(kVideoTile, "vungleplay.png", "vungleadtext");
    } else if (rows > 1) {
        hideRightHalf();
    } else {
        addFriendsTile(kInviteTile, "facebook_button.png", "requestfriend");
    }

    // Rows already known stay readable under the spinner; the end of the request changes the state
    // and so rebuilds the panel without it.
    if (friendsState_.requestState == FB_STATE_BUSY) {
        const auto [w, h] = leftHalf_->getContentSize();
        startAtRandomAngle(addSpinner(leftHalf_, 0.95f * w, 0.95f * h, 0.15f, 0.2f));
    }
}

void GameOverQuellara::addFriendsHalves() {
    content_->removeChild(leftHalf_);
    content_->removeChild(rightHalf_);

    // Across the width, the left half runs from 0.02 to 0.62 and the right from 0.64 to 0.98. The
    // top edge is at 0.42 of the height with ads and at 0.5 without.
    const auto [w, h] = getContentSize();
    const float height = 0.3f * h;
    const float bottom = (adsEnabled_ ? 0.42f : 0.5f) * h - height;
    const float leftWidth = 0.6f * w;
    const float margin = 0.02f * w;
    leftHalf_ = addHalf(content_, {margin, bottom, leftWidth, height});
    rightHalf_ = addHalf(content_, {leftWidth + 2 * margin, bottom, w - leftWidth - 3 * margin, height});
}

void GameOverQuellara::hideRightHalf() {
    rightHalf_->setVisible(false);
    // Alone, the left half moves from 0.02 to 0.2 of the width, which centres it.
    leftHalf_->setPositionX((getContentSize().width - leftHalf_->getContentSize().width) / 2);
}

void GameOverQuellara::showFriendsConnectionError() {
    const auto [w, h] = leftHalf_->getContentSize();
    PU::addSprite(leftHalf_, "facebook_button.png", w / 2, 0.49f * h, 1, 0.45f, 0.5f, 0);
    PU::addLabelCentered(leftHalf_, connectionErrorText(), w / 2, 0.28f * h, 0.6f * w, 0.4f * h);
    hideRightHalf();
}

void GameOverQuellara::addFakeFriendRows() {
    for (int row = 0; row < kRowCount; ++row) {
        // The function is asked twice for each row, first for the character and then for the
        // score; both answers follow from the same best score.
        const int index = getFakeScoreListIdOrScore(row, false);
        const bool own = index == kOwnRow;
        const Character* character = own ? settings_->getCharacter() : settings_->getCharacterInIndex(index);
        const std::string name = own ? Localization::getStr("player") : character->getBuyName();
        addFriendRow(row, rowText(name, getFakeScoreListIdOrScore(row, true)), character->getThumbnailSprite(), own);
    }
}

int GameOverQuellara::addRealFriendRows() {
    AbstractFacebookInterface* social = settings_->getFacebookInterface();
    const Level level = scene_->getGameEngine()->getCurrentLevel();
    const std::string ownId = social->getUniqueID();

    int row = 0;
    for (const ScoreDataModel& entry : social->getFewScoresForLevel(level)) {
        if (!hasPortrait(entry.socialId)) awaitedPortraits_.push_back(entry.socialId);
        addFriendRow(row++, rowText(shownName(entry.name), entry.getScoreForLevel(level)),
                     createPortrait(entry.socialId), entry.socialId == ownId);
    }
    // The count includes the player's own row if the list holds one.
    return row;
}

void GameOverQuellara::addFriendRow(int row, const std::string& text, Sprite* picture, bool highlighted) {
    const auto [w, h] = leftHalf_->getContentSize();
    const float pad = 0.02f * h;
    // Each slot includes one pad below its strip. For a half 300 high the pad is 6 and a slot 98,
    // so strips of 92 start at 294, 196 and 98, and the last ends at 6. A fourth row would fall
    // below the half.
    const float height = (h - pad) / kRowCount;
    const float width = w - 2 * pad;
    const float top = h - pad - row * height;
    PU::addCappedXBg(leftHalf_, "titlebg.png", 56, pad, top, width, height - pad, 0, 1);

    const float pictureSize = height - 3 * pad;
    const float pictureX = pad + 0.2f * height;
    const float labelX = pictureX + pictureSize + pad;
    const float labelHeight = height - 2 * pad;
    // The name keeps a little room from the portrait inside the label's box.
    const float indent = 0.25f * pictureSize;
    Node* label = addNameLabel(leftHalf_, text, 60, {labelX + indent, top - labelHeight / 2},
                               {width - labelX - indent - 0.2f * height, labelHeight}, {0, 0.5f});
    if (highlighted) {
        // One cycle takes 1.2 seconds, to yellow and back to white.
        label->runAction(
            act::repeatForever(act::sequence({act::tintTo(0.6f, kHighlightYellow), act::tintTo(0.6f, kWhite)})));
    }

    addPortrait(leftHalf_, picture, {pictureX, top - pad / 4}, pictureSize, {0, 1});
}

void GameOverQuellara::addFriendsTile(ButtonId id, const std::string& icon, const std::string& textKey) {
    // The face fills 0.9 of the right half, which leaves a rim around it. The text's box ends at
    // 0.6 of the face's height, and the icon hangs from the top.
    const Size half = rightHalf_->getContentSize();
    const auto [w, h] = half * 0.9f;
    Node* face = PU::addNode(nullptr, 0, 0, w, h);
    PU::addSprite(face, icon, w / 2, h, 1, 0.4f, 0.5f, 1);
    PU::addLabelCentered(face, Localization::getStr(textKey), w / 2, 0.3f * h, w, 0.6f * h);
    addNodeButton(rightHalf_, face, {half.width / 2, half.height / 2}, this, id)->setSelectedScale(1.02f);
}

}  // namespace aiora
