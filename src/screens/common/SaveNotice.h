#pragma once

#include <system_error>

#include "engine/scene/Node.h"
#include "ui/LanguageType.h"

namespace aiora {

// Tells the player, over every screen, that progress cannot be saved and why, for as long as that lasts: a player who
// was not told would lose it all at the next start. It takes no touch, and stands at the edge of the window where it
// hides the fewest controls and texts, which it looks again at every frame, paused or not.
class SaveNotice : public engine::Node {
public:
    // Shows, changes or takes away the notice after the last save of the player's progress.
    static void refresh();

    explicit SaveNotice(std::error_code problem);
    void visit(engine::Canvas& canvas) override;

private:
    void build();
    void standClear();

    std::error_code problem_;
    LanguageType language_ = LANGUAGE_ENGLISH;
    bool built_ = false;
    bool placed_ = false;
};

}  // namespace aiora
