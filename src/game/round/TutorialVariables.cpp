/*
 * Takes the state and text of each step once, at construction, so later changes to the settings
 * leave this round's steps alone.
 */
#include "game/round/TutorialVariables.h"

#include "app/Settings.h"
#include "game/round/TutorialHandler.h"
#include "ui/Localization.h"

namespace aiora {
namespace {

// By TutorialId.
constexpr std::array<const char*, TUTORIAL_COUNT> kTextKeys{
    "tutorialtree", "tutorialrock", "tutorialmiss", "tutorialbonus", nullptr, "tutorialcrashing",
};

}  // namespace

TutorialVariables::TutorialVariables(Settings& settings) {
    for (int id = 0; id < TUTORIAL_COUNT; ++id) {
        // A replay request makes every step due whatever the flags say, so it must still be set
        // here.
        const bool due = settings.getShowTutorial(id) || TutorialHandler::showTutorialTemporarily;
        steps[id].state = due ? Tutorial::State::Pending : Tutorial::State::Done;
        if (kTextKeys[id]) steps[id].text = Localization::getStr(kTextKeys[id]);
    }
}

}  // namespace aiora
