#pragma once

#include <vector>

#include "screens/menu/BillingEnum.h"
#include "ui/IDialogParent.h"
#include "ui/IPlomButtonListener.h"
#include "ui/ISlideMenuListener.h"

namespace aiora {

class PlomDialog;
class Settings;
class SlideMenu;

// The ways to earn coins for free, as a carousel: the reward wall, and a video when one is ready.
// The panel only starts them; the coins are credited, and announced, when the service reports back.
class GetMoreCoins : public IDialogParent, public IPlomButtonListener, public ISlideMenuListener {
public:
    // Adds the panel to the parent. `withExplanation` is for a panel that opens because coins are missing.
    static GetMoreCoins* create(IDialogParent* parent, Settings* settings, bool withExplanation,
                                engine::Vec2 sizeRatio);

    GetMoreCoins(IDialogParent* parent, Settings* settings, bool withExplanation, engine::Vec2 sizeRatio);

    void show();
    void close();
    // True when the key closed the reward-wall chooser; otherwise the parent closes the panel.
    bool handlesBackButtonItself();
    // The per-frame work, for a host that runs while the director is paused.
    void updateFromPause(float dt);

    void update(float dt) override;
    void disable() override;
    void enable() override;
    void plomButtonPressed(int id) override;
    bool plomButtonPressable(int id) override;
    void slideMenuScrolled(int, float, float) override {}
    void slideMenuSelectionChanged(int, int) override {}
    void slideMenuItemSelected(int menuId, int index) override;

private:
    void addOfferMenu(float height);
    void addTitle(bool withExplanation);
    void showGetJarDialog();
    bool isBusy() const { return spinner_ != nullptr; }

    IDialogParent* host_;
    Settings* settings_;
    SlideMenu* offerMenu_ = nullptr;
    std::vector<BillingEnum> offers_;
    PlomDialog* rewardWallDialog_ = nullptr;
    engine::Node* spinner_ = nullptr;
    float elapsed_ = 0;
    float busySince_ = 0;
    bool pressable_ = false;
};

}  // namespace aiora
