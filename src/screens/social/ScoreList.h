#pragma once

#include "engine/scene/Layer.h"
#include "ui/IPlomButtonListener.h"

namespace aiora {

class IDialogParent;
class ScoreListLayer;
class Settings;

// The frame around the friends' ranking: title, buttons, and the login that stands in for the list until there is one.
// The frame's picture lies over the list, and hides the rows that scroll out of its window.
class ScoreList : public engine::Layer, public IPlomButtonListener {
public:
    enum ButtonId { kCloseButton = 0, kLoginButton = 1, kInviteButton = 3, kLeaderboardsButton = 4 };

    // Adds the hidden panel to its owner, which then calls show().
    static ScoreList* create(IDialogParent* owner, Settings* settings, engine::Vec2 ratio);
    ScoreList(IDialogParent* owner, Settings* settings);

    void show();
    void close();

    void createScoreLayer();
    void createFaboLoginLayer();

    void update(float dt) override;

    void plomButtonPressed(int id) override;
    bool plomButtonPressable(int) override { return true; }

private:
    void build();
    void showLeaderboards();

    IDialogParent* owner_;
    Settings* settings_;
    engine::Node* loginLayer_ = nullptr;
    ScoreListLayer* friendsList_ = nullptr;
};

}  // namespace aiora
