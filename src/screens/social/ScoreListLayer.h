#pragma once

#include <array>

#include "engine/scene/Layer.h"
#include "services/ScoreType.h"
#include "services/scores/ScoreDataHolder.h"

namespace aiora {

class ScoreList;
class ScoreListRow;
class Settings;

// The scrolling ranking inside the score panel, and what stands in for it while it loads, fails or has no friends.
// Lists arrive on another thread, so it looks at the holder once a second and builds the rows that are new.
class ScoreListLayer : public engine::Layer {
public:
    static ScoreListLayer* create(ScoreList* owner, ScoreType type, const engine::Rect& box);
    ScoreListLayer(ScoreList* owner, ScoreType type, const engine::Rect& box);

    // The frame's work; the panel calls it.
    void updateScores(float dt);

    // Scrolls up by that many points, or by fewer beyond either end of the list.
    void moveView(int delta);

    void onTouchesBegan(engine::Touches touches) override;
    void onTouchesMoved(engine::Touches touches) override;
    void onTouchesEnded(engine::Touches touches) override;

private:
    void sendQuery();
    void updateRows();
    int takeOverRows();
    void fling();
    void endDrag();

    // Creates or removes a view, unless it already is as wanted.
    void setView(engine::Node*& view, bool wanted, engine::Node* (ScoreListLayer::*createView)());
    void updateVisibility();
    engine::Node* createLoadingLabel();
    void removeLoadingLabel();
    engine::Node* createConnectionError();
    engine::Node* createGetFrindsLabel();

    ScoreList* owner_;
    Settings* settings_;
    ScoreType scoreType_;

    // By the holder's slots.
    std::array<ScoreListRow*, ScoreDataHolder::kSlotCount> rows_{};
    engine::Node* contentNode_;
    engine::Node* loadingNode_ = nullptr;
    engine::Node* errorLayer_ = nullptr;
    engine::Node* getFriendsButton_ = nullptr;

    int frameCounter_ = 0;
    bool querySent_ = false;
    int builtForegroundCount_;

    bool dragging_ = false;
    std::array<float, 5> dragDeltas_{};
    std::size_t deltaIndex_ = 0;
    // In points per frame.
    float velocity_ = 0;
    float scrollRange_ = 0;
    float scrollOffset_ = 0;
};

}  // namespace aiora
