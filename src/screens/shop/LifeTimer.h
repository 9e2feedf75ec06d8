#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "ui/IPlomButtonListener.h"

namespace engine {
class BitmapLabel;
}  // namespace engine

namespace aiora {

class IDialogParent;
class LivesHandler;
class PlomDialog;
class Settings;
class ShopMenu;

// The lives, their timer and the waiting messages in the shop's top left corner, and the dialog that offers lives.
// It is no node: it lays its nodes into the shop, which owns it, steps it and listens to its two boxes.
class LifeTimer : public IPlomButtonListener {
public:
    static std::unique_ptr<LifeTimer> addLivesToParent(engine::Node* parent, LivesHandler* lives,
                                                       IPlomButtonListener* boxListener, int heartId, int envelopeId,
                                                       ShopMenu* shop);
    LifeTimer(LivesHandler* lives, ShopMenu* shop);
    // How far the two boxes reach from the shop's left edge, in shares of its width.
    static float reachShare();

    void updateLifeTimers(float dt);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    // Shows the dialog in the shop's dialog slot. Null while the shop's coin offers are open.
    PlomDialog* createGetMoreLivesDialog(IDialogParent* parent);

    LivesHandler* getLivesHandler() const { return lives_; }

    void plomButtonPressed(int id) override;
    bool plomButtonPressable(int id) override;

private:
    enum ButtonId {
        kAskFriendsButton = 1,
        kVideoButton = 3,
        kReloadButton = 4,
        kCloseButton = 5,
        kNoticeOkButton = 9,
    };

    struct ButtonWithIconDefinition {
        std::string icon;
        std::string text;
        int id = 0;
    };

    // What the dialog's offers depend on; it is built again when any of it changes.
    struct OfferState {
        bool loggedIn = false;
        bool hasRequestedFriends = false;
        bool videoAvailable = false;

        bool operator==(const OfferState&) const = default;
    };

    void addHeartBox(engine::Node* parent, IPlomButtonListener* listener, int id);
    void addEnvelopeBox(engine::Node* parent, IPlomButtonListener* listener, int id);
    void setVisible(bool visible);
    void updateMessageLabel();
    void updateLives();
    void updateUI();
    void pulseHeart();

    OfferState currentOfferState() const;
    bool vungleAdEnaledAndAvailable() const;
    void addDialogTitle(PlomDialog* dialog);
    float addOfferButtons(PlomDialog* dialog, float unit);
    std::optional<ButtonWithIconDefinition> getBottomButtonDef();
    void createButtonWithIcon(PlomDialog* dialog, const ButtonWithIconDefinition& definition, float bottom,
                              float height, float iconSize);

    void askFriends();
    void watchVideo();
    void reloadLives();
    bool doConnectionError();
    void createYouDontNeedLivesDialog();
    void addLoadingSprite();
    void removeLoadingSprite();

    ShopMenu* shop_;
    Settings* settings_;
    LivesHandler* lives_;

    engine::Node* heartBox_ = nullptr;
    engine::Node* heart_ = nullptr;
    engine::BitmapLabel* livesLabel_ = nullptr;
    engine::BitmapLabel* timeLabel_ = nullptr;
    engine::Node* envelopeButton_ = nullptr;
    engine::Node* envelope_ = nullptr;
    float heartScale_ = 1;
    float timeScale_ = 1;

    int shownLives_ = 0;
    int shownMinutes_ = 0;
    int shownSeconds_ = 0;
    unsigned shownMessagesRevision_ = 0;
    OfferState builtOffers_;

    // Held, because the dialog that it stands on may close first.
    engine::Ref<engine::Node> spinner_;
    float spinnerTimer_ = -1;
    // In the lives dialog, between its text and its buttons.
    engine::Rect spinnerRoom_;
};

}  // namespace aiora
