/*
 * Builds one line of the ranking and keeps its picture up to date. The constructor lays out the
 * background, the rank and the details once, from fractions of the row's height. Afterwards only
 * picture_ changes: updatePicture() puts the portrait in and forgetPicture() takes it out, with
 * hasRealPicture_ telling which of the two is there.
 */
#include "screens/social/ScoreListRow.h"

#include "engine/scene/Sprite.h"
#include "engine/text/SystemLabel.h"
#include "screens/common/Names.h"
#include "screens/common/Portrait.h"
#include "services/scores/ScoreDataHolder.h"
#include "ui/Motion.h"
#include "ui/PU.h"

namespace aiora {

using namespace engine;

namespace {

// In fractions of the row's height.
constexpr float kMargin = 0.1f;
constexpr float kRankWidth = 1.1f;
constexpr float kPictureSize = 0.8f;
// In a row 100 points high the rank's box runs from 10 to 120 and the picture starts at 130, one
// margin further.
constexpr Vec2 kPictureCorner{2 * kMargin + kRankWidth, kMargin};

// The level comes from the server, and only a known one may become part of a path.
std::string levelIconFile(const std::string& level) {
    // The length test is needed because strings compare by letters: "12" also lies between "1" and
    // "5". It gives level 1's icon, as an empty level does, while "3" gives
    // "level3/levelicon.jpg".
    const bool known = level.size() == 1 && level >= "1" && level <= "5";
    return "level" + (known ? level : "1") + "/levelicon.jpg";
}

}  // namespace

ScoreListRow::ScoreListRow(const ScoreDataModel& model, int slot, Size size, bool own) : socialId_(model.socialId) {
    setContentSize(size);
    PU::addCappedXBg(this, "titlebg.png", 56, 0, 0, size.width, size.height, 0, 0, -1);
    // The server ranks only the global list; friends come without a rank, the best first.
    addRank(model.rank.empty() ? std::to_string(slot + 1) : model.rank, own);
    // The row that ends a long list keeps picture_ null, and updatePicture() relies on that to
    // leave it alone.
    if (slot == ScoreDataHolder::kSeparatorSlot) return;

    picture_ = getPhotoUpdateSprite(this, kPictureCorner * size.height, kPictureSize * size.height);
    addDetails(model);
}

void ScoreListRow::addRank(const std::string& rank, bool own) {
    const float h = getContentSize().height;
    Node* label = PU::addLabelCentered(this, rank, (kMargin + kRankWidth / 2) * h, h / 2, kRankWidth * h, h);
    if (!own) return;
    label->setColor({255, 255, 0});
    pulseForever(label, 1.15f, 0.45f, 0.5f);
}

void ScoreListRow::addDetails(const ScoreDataModel& model) {
    const auto [w, h] = getContentSize();
    const float margin = kMargin * h;
    const float iconSize = kPictureSize * h;
    const float textX = (kPictureCorner.x + kPictureSize + kMargin) * h;
    // With a height of 100 and a width of 600 the text starts at 220 and is 270 wide, so it ends
    // at 490, one margin before the icon at 500. The name takes the upper half and the score the
    // lower.
    const Size textBox{w - textX - 3 * margin - iconSize, h / 2 - margin};

    addNameLabel(this, shownName(model.name), 30, {textX, h / 2}, textBox, {0, 0})->setColor({240, 240, 50});
    PU::addLabel(this, model.score, textX, margin, textBox.width, textBox.height, 0, 0);

    // Made without a parent, so that an icon whose picture is missing is never added to the row.
    Sprite* icon = PU::addSpriteMaxSize(nullptr, levelIconFile(model.level), w - iconSize - 2 * margin, margin,
                                        iconSize, iconSize, 0, 0);
    if (icon->hasPicture()) addChild(icon);
}

void ScoreListRow::forgetPicture() {
    // A placeholder needs no renewal here, and the separator row, which has no picture, also
    // leaves at this point.
    if (!hasRealPicture_) return;
    const float h = getContentSize().height;
    removeChild(picture_);
    picture_ = getPhotoUpdateSprite(this, kPictureCorner * h, kPictureSize * h);
    hasRealPicture_ = false;
}

void ScoreListRow::updatePicture() {
    if (!picture_ || hasRealPicture_ || !hasPortrait(socialId_)) return;
    const float h = getContentSize().height;
    removeChild(picture_);
    picture_ = addPortrait(this, createPortrait(socialId_), kPictureCorner * h, kPictureSize * h);
    hasRealPicture_ = true;
}

}  // namespace aiora
