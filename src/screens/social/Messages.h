#pragma once

#include <array>
#include <string>

#include "ui/PlomDialog.h"

namespace aiora {

class Settings;
struct PlomMsg;

// The inbox: friends' requests and gifts, five to a page, each acted on by a tap on its row.
// It keeps nothing of its own, and builds its page again whenever the store, the server or the login changes.
class Messages : public PlomDialog {
public:
    // Adds the inbox to its owner, which then calls show().
    static Messages* create(IDialogParent* owner, Settings* settings);
    explicit Messages(Settings* settings);

    void show() override;
    void updateMessages();

    int totalMessages() const;
    int totalPages() const;
    void nextPage();
    void prevPage();

    void giveLife(const PlomMsg& message);
    void receiveLife(const PlomMsg& message);
    void receiveMoney(const PlomMsg& message);
    void unknownMessage(const PlomMsg& message);

    // Blocks every button for two seconds, while a platform screen takes over.
    void addLoadingSprite();

    void update(float dt) override;

    void disable() override;
    void enable() override;
    void plomButtonPressed(int id) override;
    bool plomButtonPressable(int id) override;

private:
    enum ButtonId {
        kCloseButton = 0,
        kNextPageButton = 1,
        kPreviousPageButton = 2,
        kLoginButton = 3,
        kAskFriendsButton = 4,
        kUpdateGameButton = 5,
        // Plus the message's index in the store.
        kFirstRowButton = 1000,
    };

    static constexpr int kRowsPerPage = 5;
    static constexpr int kGiftCoins = 200;
    static constexpr int kEdgeButtonZ = 101;

    void build(IDialogParent* owner);
    void notePageSources();
    bool isPageStale() const;
    void addTitle();
    void addPageButton(ButtonId id, float x, float rotation, bool enabled);
    void addSocialButton();
    void addRow(const PlomMsg& message, int row);
    void actOnMessage(int index);

    Settings* settings_;
    engine::Node* contentLayer_ = nullptr;
    engine::Node* frame_ = nullptr;
    engine::Node* closeButton_ = nullptr;
    engine::Node* loadingSprite_ = nullptr;
    // The wheel waits on the title's left end, where it hides no row, as big as the title is high.
    engine::Vec2 loadingSpot_;
    float loadingSize_ = 0;
    float loadingTimer_ = -1;
    int page_ = 0;
    bool pressable_ = true;
    bool skipFrame_ = false;

    // What the page was built from.
    unsigned builtRevision_ = 0;
    int builtServerState_ = 0;
    bool builtFetchFailed_ = false;
    int builtForegroundCount_ = 0;
    bool builtLoggedIn_ = false;
    std::array<std::string, kRowsPerPage> rowSenderIds_;
    std::array<bool, kRowsPerPage> rowPicturePending_{};
};

}  // namespace aiora
