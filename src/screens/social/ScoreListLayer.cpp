#include "screens/social/ScoreListLayer.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/Settings.h"
#include "engine/scene/Sprite.h"
#include "screens/common/Buttons.h"
#include "screens/common/Names.h"
#include "screens/common/Prompts.h"
#include "screens/common/Spinner.h"
#include "screens/social/ScoreList.h"
#include "screens/social/ScoreListRow.h"
#include "services/social/FacebookInterfaceAndroid.h"
#include "ui/Localization.h"
#include "ui/Motion.h"
#include "ui/PU.h"
#include "ui/PlomButton.h"

namespace aiora {

using namespace engine;

namespace {

constexpr int kFramesPerRefresh = 60;
// Applied once a frame, so a fling loses half its speed in about 34 frames.
constexpr float kFlingDecay = 0.98f;

// In fractions of the list's height.
constexpr float kRowHeight = 0.17f;
// In a list 1000 points high a row takes 170 points and the next one lies 187 further down, which
// leaves a gap of 17.
constexpr float kRowStep = 1.1f * kRowHeight;
constexpr float kTopStrip = 0.17f;
// How far the content can be pulled past either end; the pull gets heavier on the way there.
constexpr float kRubberBand = 0.4f;
constexpr float kFastestFling = 0.2f;

// The group that asks for company. Places and heights are fractions of the list's size.
struct Figure {
    const char* name;
    float x, y, height;
    int z, brightness;
};

// The further a figure stands from the middle, the higher, smaller and darker it is and the lower
// its z, so the group seems to recede behind the central one.
constexpr std::array kFigures{
    Figure{"regular", 0.5f, 0.2f, 0.7f, 5, 255},       Figure{"poseidon", 0.33f, 0.29f, 0.6f, 4, 230},
    Figure{"statue", 0.67f, 0.29f, 0.6f, 4, 230},      Figure{"croc", 0.211f, 0.353f, 0.57f, 3, 200},
    Figure{"herkules", 0.789f, 0.353f, 0.57f, 3, 200},
};

}  // namespace

ScoreListLayer* ScoreListLayer::create(ScoreList* owner, ScoreType type, const Rect& box) {
    return make<ScoreListLayer>(owner, type, box);
}

// The initializers run in the order of the header's declarations: settings_ has to stay ahead of
// builtForegroundCount_, which is read through it.
ScoreListLayer::ScoreListLayer(ScoreList* owner, ScoreType type, const Rect& box)
    : owner_(owner),
      settings_(Settings::getSettingsSingleton()),
      scoreType_(type),
      contentNode_(PU::addNode(this, 0, box.size.height, 0, 0)),
      builtForegroundCount_(settings_->getEnterForegroundCount()) {
    setContentSize(box.size);
    setAnchorPoint({0, 0});
    setPosition(box.origin);
    setTouchMode(TouchMode::AllAtOnce);
}

void ScoreListLayer::updateScores(float) {
    if (!querySent_) sendQuery();

    AbstractFacebookInterface* social = settings_->getFacebookInterface();
    const FbActionState state = social->getFbActionState();
    const bool online = social->isConnectedToInternet();
    // Being offline counts as an error even after a successful request, so the rows give way to
    // the message until the connection is back.
    setView(errorLayer_, !online || state == FB_STATE_FAILED, &ScoreListLayer::createConnectionError);

    if (online && state == FB_STATE_BUSY) {
        if (!loadingNode_) loadingNode_ = createLoadingLabel();
    } else {
        removeLoadingLabel();
        // The counter stands still while a request is busy. At 0 the rows are built in the first
        // frame after loading, and then looked at again every 60 such frames.
        if (frameCounter_ == 0 && state == FB_STATE_SUCCEEDED) updateRows();
        frameCounter_ = (frameCounter_ + 1) % kFramesPerRefresh;
        fling();
    }
    updateVisibility();
}

void ScoreListLayer::sendQuery() {
    // Nothing sets this back, so one layer asks the server once; a new attempt takes a new layer.
    querySent_ = true;
    if (scoreType_ == SCORE_FRIENDS) {
        settings_->getFacebookInterface()->fetchFriendScoresQuery();
    } else {
        settings_->getFacebookInterface()->fetchGlobalScoresQuery();
    }
}

void ScoreListLayer::updateRows() {
    // The pictures' textures may not have survived the background.
    if (builtForegroundCount_ < settings_->getEnterForegroundCount()) {
        builtForegroundCount_ = settings_->getEnterForegroundCount();
        // Only the pictures are dropped here. takeOverRows() then calls updatePicture() on each
        // row, which restores those that can be made again in the same pass.
        for (ScoreListRow* row : rows_) {
            if (row) row->forgetPicture();
        }
    }

    const int count = takeOverRows();
    giveNamesOneSize(contentNode_);
    const float height = getContentSize().height;
    // The part of the list that does not fit the window: 10 rows in a height of 1000 give 1870 -
    // 1000 = 870. A single row gets exactly 0, which moveView() takes as the sign to pin the
    // content.
    scrollRange_ = count == 1 ? 0 : count * kRowStep * height - height;
    // A friends' list with one row has nobody to compare with, so the invitation replaces it. An
    // empty list leaves the view as it is.
    if (scoreType_ == SCORE_FRIENDS && count > 0) {
        setView(getFriendsButton_, count == 1, &ScoreListLayer::createGetFrindsLabel);
    }
}

// Answers how many rows the list has.
int ScoreListLayer::takeOverRows() {
    AbstractFacebookInterface* social = settings_->getFacebookInterface();
    const std::string ownId = social->getUniqueID();
    const auto [w, h] = getContentSize();

    // Held for the whole loop, because the models belong to the holder and another thread may
    // replace them. The row constructor and updatePicture() therefore run under this lock too.
    const std::lock_guard lock(social->scoreDataLock());
    const ScoreDataHolder* holder = settings_->getScoreData(scoreType_);
    int count = 0;
    for (int slot = 0; slot < ScoreDataHolder::kSlotCount; ++slot) {
        ScoreDataModel* model = holder->getRow(slot);
        ScoreListRow*& row = rows_[slot];
        // A model not yet marked as shown carries new data: its old row goes, and the block below
        // builds another in the same pass.
        if (!model || !model->shown) {
            contentNode_->removeChild(row);
            row = nullptr;
        }
        if (!model) continue;

        // A row may be marked as shown by an earlier panel, and still be new to this one.
        if (!row) {
            row = contentNode_->addChild(
                make<ScoreListRow>(*model, slot, Size{w, kRowHeight * h}, model->socialId == ownId));
            row->setPosition(0, -(slot + 1) * kRowStep * h);
            model->shown = true;
        }
        // Repeated on every pass, since a picture may arrive long after its row was built.
        row->updatePicture();
        ++count;
    }
    return count;
}

void ScoreListLayer::fling() {
    velocity_ *= kFlingDecay;
    // Below one point a frame the cast to int would give no movement anyway, so the fling ends
    // here. moveView() is still called with 0, which keeps the content placed while nothing moves.
    if (std::abs(velocity_) < 1) velocity_ = 0;
    moveView(static_cast<int>(velocity_));
}

void ScoreListLayer::moveView(int delta) {
    const float height = getContentSize().height;
    const float top = kTopStrip * height;
    if (scrollRange_ == 0) {
        contentNode_->setPositionY(height - top);
        return;
    }

    const float band = kRubberBand * height;
    const float end = top + scrollRange_;
    // Only movement away from the list counts as overshoot, so pulling back is never damped. With
    // a height of 1000 and 10 rows, end is 1040 and band 400: at offset 1240 a delta of 20 has an
    // overshoot of 200 and moves 10 points.
    const float overshoot = std::max(0.0f, delta < 0 ? -scrollOffset_ : scrollOffset_ - end);
    scrollOffset_ += std::trunc(delta * (1 - overshoot / band));
    scrollOffset_ = PU::limit(scrollOffset_, -band, end + band);
    contentNode_->setPositionY(height + scrollOffset_ - top);
}

void ScoreListLayer::onTouchesBegan(Touches touches) {
    if (!PU::touchInside(this, touches.front())) return;
    dragging_ = true;
    // A finger on the list stops a running fling; otherwise fling() would go on moving the content
    // under it.
    velocity_ = 0;
}

void ScoreListLayer::onTouchesMoved(Touches touches) {
    if (!dragging_) return;
    const Touch& touch = touches.front();
    if (!PU::touchInside(this, touch)) {
        endDrag();
        return;
    }

    const float delta = touch.location.y - touch.previousLocation.y;
    moveView(static_cast<int>(delta));
    // The finger's own movement is stored, not the damped one, in a ring that keeps the last five.
    dragDeltas_[deltaIndex_] = delta;
    deltaIndex_ = (deltaIndex_ + 1) % dragDeltas_.size();
}

void ScoreListLayer::onTouchesEnded(Touches) {
    endDrag();
}

// Turns the last movements into the fling's starting speed. The sum is divided by five even after
// fewer moves, so two moves of 30 give 12 points a frame, and a very short drag starts slowly. The
// cap is a fifth of the height. Clearing the ring keeps this drag out of the next one's mean.
void ScoreListLayer::endDrag() {
    const float fastest = kFastestFling * getContentSize().height;
    const float mean = std::accumulate(dragDeltas_.begin(), dragDeltas_.end(), 0.0f) / dragDeltas_.size();
    velocity_ = std::clamp(mean, -fastest, fastest);
    dragging_ = false;
    dragDeltas_ = {};
    deltaIndex_ = 0;
}

// Cheap enough to call every frame, since it acts only when the wish and the pointer disagree. The
// pointer must be null whenever the view is gone.
void ScoreListLayer::setView(Node*& view, bool wanted, Node* (ScoreListLayer::*createView)()) {
    if (wanted == (view != nullptr)) return;
    removeChild(view);
    view = wanted ? (this->*createView)() : nullptr;
}

// The views share one window, so only the most pressing of them shows.
void ScoreListLayer::updateVisibility() {
    const bool settled = !errorLayer_ && !loadingNode_;
    if (getFriendsButton_) getFriendsButton_->setVisible(settled);
    contentNode_->setVisible(settled && !getFriendsButton_);
}

Node* ScoreListLayer::createLoadingLabel() {
    const auto [w, h] = getContentSize();
    Node* view = PU::addNode(this, 0, 0, w, h, 0, 0);
    addSpinner(view, w / 2, 0.6f * h, 0.3f, 0.3f);
    PU::addLabelCentered(view, Localization::getStr("loading"), w / 2, 0.3f * h, 0.4f * w, 0.2f * h);
    return view;
}

void ScoreListLayer::removeLoadingLabel() {
    removeChild(loadingNode_);
    loadingNode_ = nullptr;
}

Node* ScoreListLayer::createConnectionError() {
    const auto [w, h] = getContentSize();
    return PU::addLabelCentered(this, connectionErrorText(), w / 2, h / 2, w, h, 0.5f, 0.5f, 1);
}

// Builds the invitation as one face without a parent, then wraps it in a button that covers the
// list. Its press goes to the panel as kInviteButton, not to this layer. The text's z of 20 keeps
// it in front of the figures, which end at 5.
Node* ScoreListLayer::createGetFrindsLabel() {
    const auto [w, h] = getContentSize();
    Node* face = PU::addNode(nullptr, 0, 0, w, h);
    for (const Figure& figure : kFigures) {
        const std::string image = std::string("characters/character_") + figure.name + "_big.png";
        Sprite* sprite = PU::addSprite(face, image, figure.x * w, figure.y * h, 1, figure.height, 0.5f, 0, figure.z);
        sprite->setColor({figure.brightness, figure.brightness, figure.brightness});
    }
    Node* plea = PU::addLabelCentered(face, Localization::getStr("pleaserequestfriends"), w / 2, 0.2f * h, w, 0.25f * h,
                                      0.5f, 0.5f, 20);
    pulseForever(plea, 1.05f, 1);
    return addNodeButton(this, face, {w / 2, h / 2}, owner_, ScoreList::kInviteButton);
}

}  // namespace aiora
