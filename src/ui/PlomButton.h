#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"

namespace aiora {

class IPlomButtonListener;

// The game's one button: a picture or a text that grows while pressed, clicks, and reports its id to a listener.
// Its images are centred on its origin, so its position is its middle although its anchor is (0, 0).
class PlomButton : public engine::Layer {
public:
    // Either node may be null.
    static PlomButton* create(engine::Node* normal, engine::Node* selected, float x, float y,
                              IPlomButtonListener* listener, int id);
    // An empty file name stands for no image.
    static PlomButton* create(const std::string& normalImage, const std::string& selectedImage, float x, float y,
                              IPlomButtonListener* listener, int id);
    static PlomButton* createTextButton(const std::string& normalImage, const std::string& selectedImage,
                                        const std::string& text, float margin, float x, float y,
                                        IPlomButtonListener* listener, int id, float minWidth, int capWidth);

    PlomButton(engine::Node* normal, engine::Node* selected, IPlomButtonListener* listener, int id);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setCallback(IPlomButtonListener* listener) { listener_ = listener; }
    void setIdentifier(int id) { identifier_ = id; }
    int getIdentifier() const { return identifier_; }
    void setUseSound(bool useSound) { useSound_ = useSound; }
    void setToggleButton(bool toggle) { toggleButton_ = toggle; }
    void setToggleState(bool on);
    void setSelectedScale(float scale);
    // How far the touch area reaches beyond the image; negative values pull it in.
    void setTouchPaddings(float left, float top, float right, float bottom);
    void setLabel(engine::Node* label);
    engine::Node* getLabel() const { return label_.get(); }
    engine::Node* getBgNode() const { return normalImage_.get(); }
    void setTextScaleRatio(float ratio);

    // Whether a touch there lands on the button, its paddings included.
    bool contains(const engine::Touch& touch) const;
    // Where its picture is drawn in its parent: around its position, where the bounding box lies above and right.
    engine::Rect getPictureBox() const;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    struct Margins {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    engine::Node* addImage(engine::Node* image);
    engine::Rect pictureArea() const;
    void showLook(bool selected);
    void setPressed(bool pressed);
    bool isLive();

    engine::Ref<engine::Node> normalImage_;
    engine::Ref<engine::Node> selectedImage_;
    engine::Ref<engine::Node> label_;
    IPlomButtonListener* listener_;
    int identifier_;
    Margins touchMargins_;
    engine::Vec2 baseScale_{1, 1};
    float pressedScale_ = 1.1f;
    float textScaleRatio_ = 1;
    bool enabled_ = true;
    bool useSound_ = true;
    bool pressed_ = false;
    bool toggleButton_ = false;
    bool toggleState_ = false;
};

}  // namespace aiora
