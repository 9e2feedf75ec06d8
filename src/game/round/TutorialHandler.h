#pragma once

#include <box2d/b2_math.h>

#include <memory>
#include <string>

#include "game/round/Tutorial.h"

namespace engine {
class BitmapLabel;
}

namespace aiora {

class GameEngine;
class LevelGenerator;
class Settings;
struct TutorialVariables;

// Teaches the rope inside ordinary rounds: at the right moment it holds the round still under a hint until the player
// does the right thing. Until the player has once flown 400 m it also forgives falls.
class TutorialHandler {
public:
    // Makes the next round show the whole tutorial again.
    static inline bool showTutorialTemporarily = false;
    static void resetTutorialsTemporarily() { showTutorialTemporarily = true; }
    static bool introAndTutorialModeNeedsToBeShown(Settings* settings);

    TutorialHandler(GameEngine* engine, int zOrder, LevelGenerator* generator);
    ~TutorialHandler();

    // True when the round must stand still in this frame.
    bool update(float dt);
    // True when the touch was the tutorial's and must not reach the rope.
    bool handleTouch(const b2Vec2& point);
    bool isTutorialModeOn() const;
    // True when a rescue has begun and the character must not die now.
    bool useTutorialAirbagIfNeeded_OnDying();

    void showText(const std::string& text);
    void hideTutorial(Tutorial* step);
    void hideTexts();

private:
    engine::BitmapLabel* addCaption(const std::string& text);
    void placeCaption(engine::BitmapLabel& caption, float heightShare, float scale) const;
    void startTutorialMode();
    void storeAsShown(TutorialId id);

    void updateTutorialMode();
    void startEnding();
    bool updateTreeHint();
    bool hasSwungPastAnchor() const;
    bool updateRockHint();
    bool isRockInReach() const;
    bool updateMissHint();

    void touchTreeHint();
    void touchRockHint(b2Vec2 point);
    bool showMissHintIfMissed(b2Vec2 point);
    bool dismissMissHint();

    GameEngine* engine_;
    LevelGenerator* generator_;
    std::unique_ptr<TutorialVariables> vars_;
    // Frames that the round runs on after a miss, so that the player sees the rope fly wide.
    int missGraceFrames_ = 0;
};

}  // namespace aiora
