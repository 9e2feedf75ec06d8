#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "model/Level.h"
#include "services/scores/ScoreDataListForGame.h"

namespace engine {
class BitmapLabel;
class Sprite;
}  // namespace engine

namespace aiora {

namespace COLOR {
// The colour of the pointer under a marker.
enum ColorEnum { GREEN, RED, BLUE, WHITE, YELLOW };
}  // namespace COLOR

// The progress bar of one level's score, with markers for the player, the friends, the unlocks and the next life.
// A round shows a live one; every level card of the menu carries a still one.
class ScoreBar : public engine::Node {
public:
    struct Options {
        bool showHeart = true;
        // How far the bar reaches beyond the furthest goal.
        float maximumRatio = 1.1f;
        // Whether the bar gets longer when the score passes its end, as a round's does. A round's bar ends at the
        // screen's edge, which would cut the markers at its end, so there they keep to the bar. A card's bar, which
        // keeps its length, ends at the card's edge, and its markers stand on their scores whatever they overhang.
        bool grow = true;
        bool showCounter = true;
        bool showOwnMarker = true;
        bool showLevelIcon = true;
    };

    // The bar copies what it needs of the list, which may be freed at once.
    static ScoreBar* create(const ScoreDataListForGame& friends, int score, int level, float width, float height,
                            const Options& options);
    ScoreBar(const ScoreDataListForGame& friends, int score, int level, engine::Size size, const Options& options);

    void updateScoreBar(int score, bool rebuild);

    // The line of text on a level card: the best score, or what it takes to unlock the level.
    void addHighScoreReachedText();

    engine::Node* addIconToScoreBar(engine::Sprite* picture, int score, int z, COLOR::ColorEnum color);
    engine::Node* addIconToScoreBar2(const std::string& image, int score, int z, COLOR::ColorEnum color);
    void reloadFriendsSpritesOnResume();

    // The score at the end of the bar.
    int getMaximum() const { return maximum_; }

private:
    void createScoreNodeImpl();
    void addBarSprites();
    int calculateMaximum() const;
    void addUnlockMarkers();
    void addOwnMarker();
    void addFriendMarkers();
    engine::Node* addIconToScoreBarImpl(engine::Sprite* picture, int score, int z, COLOR::ColorEnum color, float size);
    void showScore(int score);
    void placeCounter();
    float fractionOf(int score) const;
    float shownFraction(int score) const;
    float xAt(float fraction) const;
    float markerX(float fraction, float size) const;
    float iconSize() const;

    std::vector<ScoreDataForGame> friends_;
    ScoreDataForGame ownEntry_;
    Level level_;
    Options options_;

    // The score that the bar makes room for: the first one, then each that has passed the end.
    int sizingScore_;
    int maximum_ = 1;
    int nextTarget_ = -1;

    engine::Sprite* background_ = nullptr;
    engine::Sprite* fill_ = nullptr;
    float fillScaleX_ = 1;
    engine::Node* ownMarker_ = nullptr;
    engine::Node* heart_ = nullptr;
    engine::Node* unlockMarker_ = nullptr;
    engine::BitmapLabel* counter_ = nullptr;
    std::vector<engine::Sprite*> friendSprites_;
};

}  // namespace aiora
