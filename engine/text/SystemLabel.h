#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Label.h"

namespace engine {

// One line in the system's font, for texts such as people's names, whose letters a bitmap font may lack.
class SystemLabel : public Label {
public:
    // The desktop has one face, which stands in for every font name.
    static SystemLabel* create(std::string_view text, std::string_view fontName, float fontSize);
    SystemLabel(std::string_view text, float fontSize);

    // A rim that keeps the letters readable on any ground; its width is in the label's own points.
    void setOutline(Color color, float width);

    void draw(Canvas& canvas) override;

protected:
    void layOut() final;

private:
    void drawOutline(Canvas& canvas, const Rect& whole) const;

    float fontSize_;
    Color outlineColor_;
    float outlineWidth_ = 0;
    Ref<Texture> texture_;
};

}  // namespace engine
