#pragma once

#include <string>
#include <vector>

#include "screens/menu/BillingEnum.h"
#include "ui/IDialogParent.h"
#include "ui/IPlomButtonListener.h"
#include "ui/ISlideMenuListener.h"

namespace aiora {

class BuyComplete;
class GameScene;
class GetMoreCoins;
class PlomDialog;
class Settings;
class SlideMenu;
class TaskList;
struct PlomAd2;

// The panel over a paused round: a bar of buttons, and a carousel of our other games that advances by itself.
// No per-frame hook runs while the director is paused, so it steps itself and its panels from the drawing pass.
class PauseQuellara : public IDialogParent, public IPlomButtonListener, public ISlideMenuListener {
public:
    // The panel starts hidden; the scene adds it.
    static PauseQuellara* create(GameScene* scene);
    explicit PauseQuellara(GameScene* scene);
    ~PauseQuellara() override;

    void showLayer();
    void hideLayer();
    // Also lowers the frame rate, to the one by which the panel counts its time.
    static void pauseDirector();

    // Drops the carousel and builds it again a few seconds later.
    void reloadPlomAds();

    void showTaskList();
    void getMoreCoins(bool withExplanation);
    void purchaseStatusChanged(bool ok, BillingEnum item);

    // True when something open over the panel took the key.
    bool handlesBackPressedItself();

    void update(float dt) override;
    void visit(engine::Canvas& canvas) override;

    void disable() override;
    void enable() override;
    void dialogGetMoreCoins() override;
    void plomButtonPressed(int id) override;
    bool plomButtonPressable(int id) override;
    void slideMenuScrolled(int menuId, float position, float pixelPosition) override;
    void slideMenuSelectionChanged(int, int) override {}
    void slideMenuItemSelected(int menuId, int index) override;

private:
    void addBar();
    void addButtons();
    void addTasksButton(float x);
    void removeContent();
    void updatefromvisit(float dt);
    void updateTasksBadge();
    void showExitDialog();
    bool isKidsMode() const;

    void updateCarouselTiming();
    void showPlomAds2IfPossible();
    static bool addPlomAd(SlideMenu* carousel, const PlomAd2& ad);
    void removeCarousel();

    GameScene* scene_;
    Settings* settings_;

    PlomDialog* exitDialog_ = nullptr;
    TaskList* taskList_ = nullptr;
    GetMoreCoins* coinOffers_ = nullptr;
    BuyComplete* rewardNotice_ = nullptr;
    bool reopenTaskList_ = false;

    bool active_ = false;
    float shownTime_ = 0;
    int buttonDelay_ = 0;

    engine::Node* content_ = nullptr;
    engine::Node* tasksBadge_ = nullptr;
    float barWidth_ = 0;

    SlideMenu* carousel_ = nullptr;
    std::vector<std::string> shownAdUrls_;
    float lastMoveTime_ = 0;
    bool reloadPending_ = false;
    // In drawn frames; 0 when no retry is due.
    int retryCountdown_ = 0;
};

}  // namespace aiora
