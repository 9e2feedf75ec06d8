#pragma once

#include <memory>

#include "ui/IDialogParent.h"
#include "ui/IPlomButtonListener.h"

namespace aiora {

class ConsumableMenu;
class GameOverQuellara;
class GetMoreCoins;
class LifeTimer;
class PlomButton;
class PlomDialog;
class ScoreList;
class Settings;
class SettingsPlayer;
class TaskList;

// The screen between the menu, or a finished round, and the next round: boosts, upgrades, lives and the play button.
// It never starts a round itself, but reports its owner's play id or back id to the owner's listener.
class ShopMenu : public IDialogParent, public IPlomButtonListener {
public:
    // As the back id: the back button closes the shop, and reports nothing.
    static constexpr int kBackCloses = -1;

    // Adds the shop to its owner, which then calls show(). `gameOver` is null when the menu opens it.
    static ShopMenu* create(IDialogParent* owner, SettingsPlayer* player, engine::Vec2 ratio,
                            IPlomButtonListener* listener, int playId, int backId, GameOverQuellara* gameOver);
    ShopMenu(IDialogParent* owner, SettingsPlayer* player, IPlomButtonListener* listener, int playId, int backId);
    ~ShopMenu() override;

    void show();
    void close();

    // True when something open over the shop took the key.
    bool handlesBackPressedItself();

    void reallyPlayPressed();
    void playButtonFromTaskListPressed();

    void getMoreCoins(bool withExplanation);
    void showTaskMenu(bool withPlayButton);
    void showMessages();
    void showScoreList();
    void showGetMoreLives();

    void updateCoins();
    void updateCoinRelatedStuff() { updateCoins(); }

    PlomButton* getPlayButton() const { return playButton_; }
    bool isShowingCoinOffers() const { return coinOffers_ != nullptr; }

    // One dialog at a time stands over the shop; the boosts panel and the lives widget put theirs here too.
    PlomDialog* getDialog() const { return dialog_; }
    void showDialog(PlomDialog* dialog);
    // Closes that dialog, with whatever is open over it.
    void closeDialog();

    void update(float dt) override;

    void disable() override;
    void enable() override;
    void dialogGetMoreCoins() override;
    void plomButtonPressed(int id) override;
    bool plomButtonPressable(int id) override;

private:
    void build(engine::Vec2 ratio, bool fromGameOver);
    void addButtons(bool fromGameOver);
    void gamesServicePressed();

    IDialogParent* owner_;
    SettingsPlayer* player_;
    Settings* settings_;
    IPlomButtonListener* listener_;
    int playId_;
    int backId_;

    PlomDialog* dialog_ = nullptr;
    GetMoreCoins* coinOffers_ = nullptr;
    TaskList* taskList_ = nullptr;
    ScoreList* scoreList_ = nullptr;
    bool enabled_ = true;
    int shownCoins_ = 0;

    engine::Node* innerLayer_ = nullptr;
    PlomButton* playButton_ = nullptr;
    PlomButton* coinLabel_ = nullptr;
    std::unique_ptr<LifeTimer> lifeTimer_;
    std::unique_ptr<ConsumableMenu> consumableMenu_;
};

}  // namespace aiora
