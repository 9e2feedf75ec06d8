#pragma once

#include <memory>
#include <string>

#include "ui/IDialogParent.h"
#include "ui/IPlomButtonListener.h"

namespace aiora {

class PlomButton;
struct PlomDialogVariables;

// The modal box of every screen: title, body text, picture and a row of buttons, each optional. A dialog is itself
// a host, so dialogs chain; presses and closing always go to the innermost one.
class PlomDialog : public IDialogParent, public IPlomButtonListener {
public:
    // For addClosebutton: the dialog closes itself, without telling its listener.
    static constexpr int kCloseByItself = -1;
    // The id that such a close button carries.
    static constexpr int kOwnCloseId = 888346;
    static constexpr int kZOrder = 1000;

    // Adds the dialog to the middle of the parent, sized as that fraction of it.
    static PlomDialog* create(IDialogParent* parent, IPlomButtonListener* listener, engine::Vec2 sizeRatio);

    PlomDialog();
    ~PlomDialog() override;

    // All that a subclass needs which lays itself out.
    void initDialog(IDialogParent* parent, IPlomButtonListener* listener);

    virtual engine::Node* setTitle(const std::string& text);
    virtual void setBody(const std::string& text);
    // A big thumb stands above the body, a small one to its left.
    virtual void setThumb(engine::Node* thumb, bool big);
    virtual void setDarkenBg(bool on);
    virtual void addClosebutton(int id);
    PlomButton* addTextButton(const std::string& text, int id);
    PlomButton* addButton(const std::string& normalImage, const std::string& selectedImage, int id);
    virtual void updateButtonLayout();

    virtual void show();
    virtual void closeThisOrChildDialog();
    virtual bool isClosing() const;
    void addChildDialog(PlomDialog* dialog);
    PlomDialog* getChildDialog() const;
    virtual IPlomButtonListener* getPlomButtonListener() const { return listener_; }

    void disable() override;
    void enable() override;
    void plomButtonPressed(int id) override;
    bool plomButtonPressable(int id) override;

protected:
    IDialogParent* getDialogParent() const { return host_; }

private:
    void layOutIn(IDialogParent& parent, engine::Vec2 sizeRatio);
    void rebuildBody();
    float roomForBody(float centreY) const;
    PlomButton* addRowButton(PlomButton* button);
    void setButtonsVisible(bool visible);

    IDialogParent* host_ = nullptr;
    IPlomButtonListener* listener_ = nullptr;
    std::unique_ptr<PlomDialogVariables> variables_;
};

}  // namespace aiora
