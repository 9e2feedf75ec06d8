#pragma once

#include <optional>

#include "engine/scene/Layer.h"
#include "screens/menu/BillingEnum.h"

namespace engine {
class BitmapLabel;
}

namespace aiora {

class IDialogParent;

// The full-screen notice that a free reward has been credited. A short tap closes it, but not in its first
// second: the finger that ended a video must not dismiss it unseen.
class BuyComplete : public engine::Layer {
public:
    // Adds the notice to the parent.
    static BuyComplete* create(IDialogParent* parent, BillingEnum item, bool ok);

    BuyComplete(IDialogParent* parent, BillingEnum item);

    void show();
    void close();
    BillingEnum getBillingEnum() const { return item_; }
    // The per-frame work, for a host that runs while the director is paused.
    void updateFromVisit(float dt);

    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void addReward();
    void advance(float dt);

    IDialogParent* host_;
    BillingEnum item_;
    engine::BitmapLabel* tapLabel_ = nullptr;
    int soundCountdown_ = 5;
    float elapsed_ = 0;
    std::optional<float> touchStart_;
};

}  // namespace aiora
