/*
 * Reports purchases through a free function and checks when, and in what order, the wall hands
 * them to its callback, which notes the ids in paid.
 */
#include <gmock/gmock.h>

#include "services/CommonCallbackInterface.h"
#include "services/rewards/TapJoyInterfaceAndroid.h"
#include "support/EngineFixture.h"

namespace aiora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RewardWall : public testing_support::EngineFixture, public CommonCallbackInterface {
protected:
    RewardWall() { wall.update(0); }

    void cciGetjarPurchaseCompleted(const std::string& productId, int) override { paid.push_back(productId); }
    Settings* getSettings() override { return nullptr; }

    TapJoyInterfaceAndroid wall{this};
    std::vector<std::string> paid;
};

TEST_F(RewardWall, PaysOnTheSecondUpdateTheNewestFirst) {
    purchaseComplete("older", 1);
    // A null product is still a reward and arrives with an empty id.
    purchaseComplete(nullptr, 1);
    wall.update(0);
    EXPECT_THAT(paid, IsEmpty());
    wall.update(0);
    // One update more than needed, which would expose a reward paid twice.
    wall.update(0);
    EXPECT_THAT(paid, ElementsAre("", "older"));
}

TEST_F(RewardWall, WakesAPausedGameAndPaysAtOnce) {
    engine::Director::get().pause();
    purchaseComplete("offer", 1);
    frames();
    EXPECT_FALSE(engine::Director::get().isPaused());
    // Here one update is enough, where a game that was not paused needs two.
    wall.update(0);
    EXPECT_THAT(paid, ElementsAre("offer"));
}

// Rewards earned through the first wall must still be paid once a second one has come and gone.
TEST_F(RewardWall, ALaterWallNeitherTakesTheRewardsNorCutsThemOff) {
    // This wall has no callback, so a reward that it took would reach nobody.
    std::optional<TapJoyInterfaceAndroid> later(std::in_place, nullptr);
    purchaseComplete("while two", 1);
    later.reset();
    purchaseComplete("after", 1);
    wall.update(0);
    wall.update(0);
    EXPECT_THAT(paid, ElementsAre("after", "while two"));
}

}  // namespace
}  // namespace aiora
