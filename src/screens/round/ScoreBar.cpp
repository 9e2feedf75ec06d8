/*
 * Draws a level's score as a partly filled bar, with markers standing over it at the scores they
 * mean. createScoreNodeImpl throws away the children and builds bar, maximum and markers anew;
 * showScore then moves what depends on the current score. Both place things through fractionOf, a
 * score's share of maximum_, so the maximum has to be known before a marker is added.
 * updateScoreBar takes each new score and rebuilds when the scale no longer fits or the caller
 * asks for it.
 */
#include "screens/round/ScoreBar.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "app/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "model/LevelItem.h"
#include "model/Pet.h"
#include "model/SettingsPlayer.h"
#include "screens/common/Portrait.h"
#include "services/scores/PictureDataHolder.h"
#include "ui/PU.h"

namespace aiora {

using namespace engine;

namespace {

// The fill is a little shorter than its background.
constexpr float kFillFraction = 0.985f;
// Where the heart stops while its target lies past the end, until a rebuild stretches the bar to
// hold it.
constexpr float kFurthestHeart = 1.02f;
// Leaves a third of the bar free after a high score: 60000 gives an end of 90000, so the bar is
// not rebuilt at every further point.
constexpr float kGrowthFactor = 1.5f;
// The level picture's marker, to the others'.
constexpr float kLargeIconShare = 1.7f;

constexpr int kTargetWithoutHeart = 10000;
constexpr int kKidsMinimum = 1200000;

constexpr int kTextZ = 10;
// Friends take one z each from here on, so the first 88 of them (10 to 97) stay under the heart.
constexpr int kFirstFriendZ = 10;
constexpr int kHeartZ = 98;
constexpr int kUnlockZ = 99;
constexpr int kOwnMarkerZ = 100;

// By COLOR::ColorEnum.
constexpr std::array kMarkerFrames{"greenmarker.png", "redmarker.png", "bluemarker.png", "whitemarker.png",
                                   "yellowmarker.png"};

// The cap keeps the product below the largest int, 2147483647, since converting a larger float is
// undefined: 1500000000 at 1.5 gives 2000000000.
int scaled(int score, float factor) {
    return static_cast<int>(std::min(score * factor, 2e9f));
}

Settings& settings() {
    return *Settings::getSettingsSingleton();
}

const LevelItem* levelItem(int level) {
    return settings().getSettingsPlayer()->getLevelItem(static_cast<Level>(level));
}

}  // namespace

ScoreBar* ScoreBar::create(const ScoreDataListForGame& friends, int score, int level, float width, float height,
                           const Options& options) {
    return make<ScoreBar>(friends, score, level, Size{width, height}, options);
}

// The size comes first, because positions and icon sizes are shares of it.
ScoreBar::ScoreBar(const ScoreDataListForGame& friends, int score, int level, Size size, const Options& options)
    : friends_(friends.getEntries()),
      ownEntry_(friends.getOwnEntry()),
      level_(static_cast<Level>(level)),
      options_(options),
      sizingScore_(score) {
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    createScoreNodeImpl();
    showScore(score);
}

void ScoreBar::updateScoreBar(int score, bool rebuild) {
    const bool outgrown = options_.grow && score > maximum_;
    if (outgrown) sizingScore_ = score;
    // nextTarget_ is the heart's target as of the last showScore, so a target that has moved past
    // the end stretches the bar one call later. Without a heart it stays -1 and forces nothing.
    if (outgrown || maximum_ < nextTarget_ || rebuild) createScoreNodeImpl();
    showScore(score);
}

// Must be followed by showScore, which puts the fill, the heart and the player's marker in their
// places. Text from addHighScoreReachedText is removed with the other children and is not made
// again here.
void ScoreBar::createScoreNodeImpl() {
    removeAllChildren();
    addBarSprites();
    maximum_ = calculateMaximum();
    addUnlockMarkers();
    if (options_.showOwnMarker) addOwnMarker();
    addFriendMarkers();
    if (options_.showHeart) heart_ = addIconToScoreBar2("shopmenu/smallheart.png", 0, kHeartZ, COLOR::RED);
}

void ScoreBar::addBarSprites() {
    const auto [w, h] = getContentSize();
    background_ = PU::addSpriteMaxSizeNoAspect(this, "levelbar.png", w / 2, h / 2, w, 0.255f * h, 0.5f, 0.5f, 1);
    // Anchored at its left edge, so that a change of its x scale moves only the right end.
    fill_ =
        PU::addSpriteMaxSizeNoAspect(this, "levelbar2.png", xAt(0), h / 2, kFillFraction * w, 0.25f * h, 0, 0.5f, 2);
    fillScaleX_ = fill_->getScaleX();
}

// On a playable level the further goal counts: a target of 10000 and an unlock at 50000, with a
// ratio of 1.1, end the bar at 55000. A growing bar takes 1.5 times the sizing score if that is
// more. Other levels ask for no next level and end at 1200000 or beyond.
int ScoreBar::calculateMaximum() const {
    const int target = options_.showHeart ? settings().getNextTargetDistanceWithLevel(level_) : kTargetWithoutHeart;
    const int roomForScore = scaled(sizingScore_, kGrowthFactor);
    if (!isPlayableLevel(level_)) return std::max({kKidsMinimum, scaled(target, options_.maximumRatio), roomForScore});

    const int furthestGoal = std::max(target, levelItem(level_ + 1)->getScoreNeededToUnlock());
    return std::max(scaled(furthestGoal, options_.maximumRatio), options_.grow ? roomForScore : 0);
}

void ScoreBar::addUnlockMarkers() {
    // placeCounter tests this pointer, and the marker it held went with the old children.
    unlockMarker_ = nullptr;
    if (options_.showLevelIcon && isPlayableLevel(level_)) {
        const int next = level_ + 1;
        unlockMarker_ = addIconToScoreBar2(fmt::format("level{}/levelicon.png", next),
                                           levelItem(next)->getScoreNeededToUnlock(), kUnlockZ, COLOR::GREEN);
    }
    if (level_ == LEVEL_1 && settings().isPetsLocked()) {
        addIconToScoreBar2("pets/kaustiframe1.png", Pet::kFirstPetScore, kUnlockZ, COLOR::RED);
    }
}

void ScoreBar::addOwnMarker() {
    Sprite* picture = settings().getPictureDataHolder()->createSpriteForFaboID(ownEntry_);
    ownMarker_ = addIconToScoreBar(picture, 0, kOwnMarkerZ, COLOR::YELLOW);
    if (!options_.showCounter) return;

    // A child of the marker, so it moves along with it. Its position counts from the middle of the
    // picture, which makes half an icon the picture's top edge.
    counter_ = ownMarker_->addChild(BitmapLabel::create("00000", PU::getNumbersFont()), kOwnMarkerZ);
    counter_->setScale(winSize().width / 800 * 0.25f * (PU::isSmallFont() ? 2.8f : 1));
    counter_->setAnchorPoint({0.5f, -0.05f});
    counter_->setPosition(0, iconSize() / 2);
}

void ScoreBar::addFriendMarkers() {
    friendSprites_.clear();
    int z = kFirstFriendZ;
    for (const ScoreDataForGame& entry : friends_) {
        Sprite* picture = settings().getPictureDataHolder()->createSpriteForFaboID(entry);
        // A friend whose score is past the end stands at the end.
        addIconToScoreBar(picture, std::min(entry.score, maximum_), z++, COLOR::BLUE);
        // A friend's photograph is square; the rim rounds it, as in every list of friends.
        PU::scaleNodeMaxSizeNoAspect(picture, kPortraitShare * iconSize(), kPortraitShare * iconSize());
        addPortraitRim(picture);
        // One sprite for each entry, in the order of friends_: reloadFriendsSpritesOnResume pairs
        // the two by index.
        friendSprites_.push_back(picture);
    }
}

Node* ScoreBar::addIconToScoreBar(Sprite* picture, int score, int z, COLOR::ColorEnum color) {
    return addIconToScoreBarImpl(picture, score, z, color, iconSize());
}

// The marker's origin is the middle of its picture; the frame below points down at the bar.
Node* ScoreBar::addIconToScoreBarImpl(Sprite* picture, int score, int z, COLOR::ColorEnum color, float size) {
    const bool large = color == COLOR::GREEN;
    if (large) size *= kLargeIconShare;
    const float barHeight = PU::getH(background_);
    // From the bar's middle to the marker's. With a bar 51 high and an icon of 50 it is 28.05 + 25
    // = 53.05, which leaves 2.55 between the bar's top and the picture.
    const float rise = 0.55f * barHeight + size / 2;
    Node* marker =
        PU::addNode(nullptr, markerX(fractionOf(score), size), getContentSize().height / 2 + rise, size, size, 0, 0);

    marker->addChild(large ? PU::scaleNodeMaxSize(picture, size, size)
                           : PU::scaleNodeMaxSizeNoAspect(picture, size, size));
    const float frameSize = size * (large ? 0.8f : 1);
    // The bracket is the way down to the bar's top edge, and 0.165 is half of the frame's height
    // of 0.33, so the frame hangs from that edge.
    PU::addSpriteMaxSizeNoAspect(marker, kMarkerFrames[color], 0, -(rise - barHeight / 2) - 0.165f * frameSize,
                                 0.5f * frameSize, 0.33f * frameSize);
    return addChild(marker, z);
}

Node* ScoreBar::addIconToScoreBar2(const std::string& image, int score, int z, COLOR::ColorEnum color) {
    return addIconToScoreBar(Sprite::create(image), score, z, color);
}

void ScoreBar::showScore(int score) {
    if (heart_) {
        nextTarget_ = settings().getNextTargetDistanceWithLevel(level_);
        heart_->setPositionX(markerX(std::min(fractionOf(nextTarget_), kFurthestHeart), iconSize()));
    }
    if (ownMarker_) ownMarker_->setPositionX(markerX(shownFraction(score), iconSize()));
    if (counter_) {
        // The text is set before placeCounter, which measures its width.
        counter_->setString(fmt::format("{:03}", score));
        placeCounter();
    }
    // Multiplies the scale of a full bar, not the present one, or the factors would pile up from
    // call to call.
    fill_->setScaleX(shownFraction(score) * fillScaleX_);
}

// The counter keeps to the bar's width at its end, and rises over the larger level picture while it passes that.
void ScoreBar::placeCounter() {
    const float width = PU::getW(counter_);
    const float x = ownMarker_->getPositionX();
    // On a bar 1000 wide, with the marker at 975 and a counter 80 wide, this is 1000 - 975 - 40 =
    // -15: the counter shifts left and ends at the edge.
    counter_->setPositionX(std::min(0.0f, getContentSize().width - x - width / 2));

    const float ownSize = iconSize();
    const bool overLevelPicture =
        unlockMarker_ && std::abs(unlockMarker_->getPositionX() - x) < (kLargeIconShare * ownSize + width) / 2;
    // The level picture's middle is 0.35 icons above the player's and its top another 0.85 up,
    // which is the 1.7 - 0.5 = 1.2 used here.
    counter_->setPositionY((overLevelPicture ? kLargeIconShare - 0.5f : 0.5f) * ownSize);
}

float ScoreBar::fractionOf(int score) const {
    // The cast comes before the division, which in whole numbers would give 0 for a score below
    // the maximum.
    return static_cast<float>(score) / maximum_;
}

// A bar that does not grow stops the fill and the player's marker at its end, where a best far past the end would
// otherwise run out of the card.
float ScoreBar::shownFraction(int score) const {
    return options_.grow ? fractionOf(score) : std::min(fractionOf(score), 1.0f);
}

float ScoreBar::xAt(float fraction) const {
    // Half of the fill's shortfall is left at each end: on a width of 1000, fraction 0 is at 7.5
    // and fraction 1 at 992.5.
    return ((1 - kFillFraction) / 2 + fraction * kFillFraction) * getContentSize().width;
}

// A marker near the end of a round's bar stays whole on it.
float ScoreBar::markerX(float fraction, float size) const {
    if (!options_.grow) return xAt(fraction);
    return std::min(xAt(fraction), getContentSize().width - size / 2);
}

float ScoreBar::iconSize() const {
    return 0.25f * getContentSize().height;
}

void ScoreBar::addHighScoreReachedText() {
    const LevelItem* level = levelItem(level_);
    const float w = getContentSize().width;
    const float y = background_->getPositionY();
    const float height = PU::getH(background_);

    // While the next level is locked, the way to its unlocking is shown; the best score appears
    // once that is done, or when no level follows.
    if (level->isUnlocked()) {
        const LevelItem* next = level->getNextLevelOrNull();
        const std::string text = !next || next->isUnlocked() ? level->getHighScoreText() : next->getUnlockRatioText();
        PU::addLabel(this, text, 0.05f * w, y, 0.8f * w, 0.9f * height, 0, 0.5f, kTextZ);
        return;
    }

    // The text starts after the lock's shown width and gives up as much of its own: at a width of
    // 400 and a lock of 40, it runs from 48 to 384 at most.
    const float lockWidth = PU::getW(
        PU::addSpriteMaxSize(this, "buttons/tounlock.png", 0.01f * w, y, 0.2f * w, 0.95f * height, 0, 0.5f, kTextZ));
    PU::addLabel(this, level->getLockedText(), 0.02f * w + lockWidth, y, 0.94f * w - lockWidth, 0.9f * height, 0, 0.5f,
                 kTextZ);
}

void ScoreBar::reloadFriendsSpritesOnResume() {
    for (std::size_t i = 0; i < friends_.size(); ++i) {
        settings().getPictureDataHolder()->reloadSpriteForFaboID(friends_[i], friendSprites_[i]);
    }
}

}  // namespace aiora
