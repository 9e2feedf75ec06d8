#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Sprite;
}

namespace aiora {

struct ScoreDataModel;

// One player in the score list: rank, picture, name, total score and the level reached.
// It copies what it shows, since the model's row may be freed as soon as the score lock is released.
class ScoreListRow : public engine::Node {
public:
    // `slot` is the row's place in its holder. The "..." that ends a long list shows only its rank text.
    ScoreListRow(const ScoreDataModel& model, int slot, engine::Size size, bool own);

    // Replaces the placeholder once the player's picture has arrived.
    void updatePicture();
    // Puts the placeholder back, since the picture's texture may not have survived the background; the next
    // updatePicture() makes the picture anew from the holder.
    void forgetPicture();

private:
    void addRank(const std::string& rank, bool own);
    void addDetails(const ScoreDataModel& model);

    std::string socialId_;
    engine::Sprite* picture_ = nullptr;
    bool hasRealPicture_ = false;
};

}  // namespace aiora
