#pragma once

#include <array>
#include <mutex>
#include <optional>
#include <vector>

#include "services/scores/PictureData.h"

namespace engine {
class Sprite;
}

namespace aiora {

struct ScoreDataForGame;

// The profile pictures received so far. They arrive on a Java thread into a ring of slots,
// and the main thread takes them over once a frame, so a screen never sees one appear halfway through its work.
class PictureDataHolder {
public:
    void addNewImageToModel(const std::string& socialId, std::shared_ptr<const engine::Image> picture);
    void update();

    // Null until it has arrived; then it stays as long as the holder.
    const engine::Image* getPictureForId(const std::string& socialId) const;

    // A sprite of the picture; null until that has arrived.
    engine::Sprite* createSpriteForId(const std::string& socialId) const;
    // Never null: without a picture the player is their character, and a friend a silhouette.
    engine::Sprite* createSpriteForFaboID(const ScoreDataForGame& entry) const;
    void reloadSpriteForFaboID(const ScoreDataForGame& entry, engine::Sprite* sprite) const;

private:
    static constexpr std::size_t kRingSize = 50;

    std::vector<PictureData> pictures_;
    std::array<std::optional<PictureData>, kRingSize> incoming_;
    std::size_t nextSlot_ = 0;
    mutable std::mutex pictureLock_;
};

}  // namespace aiora
