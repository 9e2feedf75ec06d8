#pragma once

#include <string>

#include "engine/actions/Action.h"
#include "game/hud/HudLayout.h"

namespace engine {
class SystemLabel;
}

namespace aiora {

// Celebrates overtaking a friend's score: at the bottom of the screen the two portraits swap places under a caption.
// The caption is in the system font, since a name may hold any letter.
class FriendPassedMessage {
public:
    explicit FriendPassedMessage(const HudLayout& layout);

    // A portrait that has not arrived is null.
    void show(engine::Sprite* ownPortrait, engine::Sprite* friendPortrait, const std::string& friendName);

private:
    struct Portrait {
        // -1 starts on the left, 1 on the right.
        float side;
        engine::ActionPtr action;
        engine::Sprite* sprite = nullptr;
    };

    Portrait makePortrait(float side) const;
    void showPortrait(Portrait& portrait, engine::Sprite* picture);

    HudLayout layout_;
    Portrait own_;
    Portrait friend_;
    engine::SystemLabel* caption_;
    engine::ActionPtr captionAction_;
};

}  // namespace aiora
