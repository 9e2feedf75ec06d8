#pragma once

#include <memory>
#include <string>

#include "model/IBuyable.h"

namespace engine {
struct Animation;
}

namespace aiora {

// One companion that flies along and gathers coins; the pet "none" stands for flying alone.
// Its animation is built on demand, so that only the chosen pet's pictures are in memory.
class Pet final : public IBuyable {
public:
    // The score that earns the first pet.
    static constexpr int kFirstPetScore = 5000;

    Pet(std::string name, std::string nameKey, bool unlocked, int price, float scaleInGame);
    ~Pet() override;

    const std::string& getName() const { return name_; }
    // The menu picture, without its extension.
    std::string getTexture() const;
    float getScaleInGame() const { return scaleInGame_; }

    engine::Animation* getAnimation();
    float getAnimSpeedSlowdownRatio() const;
    void unloadAnimation();

    int getPrice() const override { return price_; }
    bool isUnlocked() const override { return unlocked_; }
    void unlock() override { unlocked_ = true; }
    void buy() override;
    std::string getBuyTexture() const override;
    std::string getBuyName() const override;
    std::string getBuyNameXmlKey() const override { return nameKey_; }
    std::string getBuyTextContent() const override;
    BuyType getBuyType() const override { return BUY_TYPE_PET; }

private:
    std::string ownershipKey() const;
    int frameCount() const;

    std::string name_;
    std::string nameKey_;
    bool unlocked_;
    int price_;
    float scaleInGame_;
    std::unique_ptr<engine::Animation> animation_;
};

}  // namespace aiora
