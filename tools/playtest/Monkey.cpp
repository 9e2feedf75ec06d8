/*
 * Plays the game with random input sent through a Rig. The play loop draws weighted moves, lets a
 * few frames pass after each and checks the coins and lives. The menu search mixes the back key
 * with the buttons pressed least so far, until the menu is on stage. All choices come from one
 * generator, so one more draw, or two in another order, changes every later move for the same
 * seed.
 */
#include "Monkey.h"

#include <algorithm>
#include <stdexcept>

#include "Bot.h"
#include "Observe.h"
#include "Rig.h"
#include "app/Settings.h"
#include "engine/core/WallClock.h"
#include "model/LivesHandler.h"
#include "model/SettingsPlayer.h"
#include "screens/menu/MenuButtonId.h"

namespace aiora::playtest {

using namespace engine;

namespace {

void checkHealth() {
    const SettingsPlayer& progress = *Settings::getSettingsSingleton()->getSettingsPlayer();
    if (progress.getCoins() < 0) throw std::runtime_error("the coins fell below zero");
    if (progress.getLivesHandler()->getLivesRemaining() < 0) throw std::runtime_error("the lives fell below zero");
}

// The button counts only while the menu is on stage, so a round's button with the same id would
// not match.
bool wouldLeaveGame(Vec2 point) {
    return currentMenu() && isOnButton(kMenuExitYes, point);
}

}  // namespace

void Monkey::play(int events) {
    struct Whim {
        void (Monkey::*act)();
        int percent;
    };
    // The percents add up to 100, the limit of the draw below, so the walk stops inside the table;
    // a smaller sum could run past its end. A draw of 75 goes to 33, then 1, then -11, and so
    // picks drag.
    static constexpr Whim kWhims[] = {
        {&Monkey::pressAnyButton, 42}, {&Monkey::tapAnywhere, 32}, {&Monkey::drag, 12},        {&Monkey::pressBack, 8},
        {&Monkey::switchAway, 3},      {&Monkey::letTimePass, 2},  {&Monkey::playProperly, 1},
    };
    // Rig drops touches and back keys while the game is in the background.
    Director::get().enterForeground();
    for (int event = 0; event < events; ++event) {
        int draw = below(100);
        const Whim* whim = kWhims;
        while ((draw -= whim->percent) >= 0) ++whim;
        (this->*whim->act)();
        rig_.frames(below(5));
        checkHealth();
    }
}

void Monkey::findMenu() {
    constexpr int kMostTries = 1000;
    std::map<int, int> presses;
    Director::get().enterForeground();
    for (int tries = 0; !currentMenu(); ++tries) {
        if (tries == kMostTries) throw std::runtime_error("the back key and the buttons do not lead to the menu");
        below(3) == 0 ? pressBack() : pressLeastPressed(presses);
        rig_.frames(10);
    }
}

// Each button in its turn: a way out may take two particular presses in a row, as the pause panel's menu and yes do,
// and a choice by chance that favours the front ones can miss them for over a thousand tries.
void Monkey::pressLeastPressed(std::map<int, int>& presses) {
    std::vector<Button> buttons = visibleButtons();
    if (buttons.empty()) return tapAnywhere();
    const auto timesPressed = [&](const Button& button) { return presses[button.id]; };
    // Looking up an id that was never pressed inserts a zero, so a newly shown button goes ahead
    // of those already tried.
    const int fewest = timesPressed(std::ranges::min(buttons, {}, timesPressed));
    std::erase_if(buttons, [&](const Button& button) { return timesPressed(button) > fewest; });
    const Button& button = buttons[below(buttons.size())];
    ++presses[button.id];
    rig_.touch(TouchPhase::Began, button.centre);
    lift(button.centre);
}

void Monkey::tapAnywhere() {
    const Vec2 point = anyPoint();
    rig_.touch(TouchPhase::Began, point);
    lift(point);
}

// Those in front are likelier, because those behind are mostly covered.
void Monkey::pressAnyButton() {
    const std::vector<Button> buttons = visibleButtons();
    if (buttons.empty()) return tapAnywhere();
    // Half the draws take any button evenly; the others first pick how many of the front ones to
    // choose from. With three buttons the chances are 17, 11 and 8 in 36, front to back.
    const Vec2 point = buttons[below(below(2) ? buttons.size() : 1 + below(buttons.size()))].centre;
    rig_.touch(TouchPhase::Began, point);
    // Now and then the screen changes under the finger.
    if (below(20) == 0) pressBack();
    lift(point);
}

void Monkey::drag() {
    Vec2 point = anyPoint();
    const int steps = 1 + below(6);
    // The steps add up to the whole way, so the last move lands on the second point.
    const Vec2 step = (anyPoint() - point) / static_cast<float>(steps);
    rig_.touch(TouchPhase::Began, point);
    for (int i = 0; i < steps; ++i) rig_.touch(TouchPhase::Moved, point += step);
    lift(point);
}

void Monkey::pressBack() {
    rig_.backKey();
}

void Monkey::switchAway() {
    Director::get().enterBackground();
    rig_.frames();
    // The clock jumps before the return to the foreground, so the game finds the time gone when it
    // comes back.
    if (below(4) == 0) simulatePassingTime(below(7200));
    Director::get().enterForeground();
}

// Random taps alone would never get far into a level.
void Monkey::playProperly() {
    if (currentRound()) autoplay(rig_, below(600));
}

void Monkey::letTimePass() {
    rig_.frames(below(120));
}

void Monkey::lift(Vec2 point) {
    // A press may begin on the exit button, but its release then goes to the origin instead.
    // Touches must end here for that to hold.
    rig_.touch(TouchPhase::Ended, wouldLeaveGame(point) ? Vec2() : point);
}

Vec2 Monkey::anyPoint() {
    std::uniform_real_distribution<float> fraction;
    const float x = fraction(generator_), y = fraction(generator_);
    return {x * winSize().width, y * winSize().height};
}

int Monkey::below(std::size_t limit) {
    // The limit must not be zero, which is why callers deal with an empty button list first. The
    // result runs from 0 to limit - 1.
    return static_cast<int>(generator_() % limit);
}

}  // namespace aiora::playtest
