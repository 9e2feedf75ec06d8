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

    void draw(Canvas& canvas) override;

protected:
    void layOut() final;

private:
    float fontSize_;
    Ref<Texture> texture_;
};

}  // namespace engine
