/*
 * Runs a playtest script line by line against the game. Each line becomes a stream of words: the
 * first picks a command from a table, and the command reads its own arguments from what is left.
 * Failures travel as exceptions up to the script loop, which adds the line's number and text and
 * ends the script there. The rig and one monkey are shared by all the lines, so every command
 * starts from the state the last one left.
 */
#include "Commands.h"

#include <fmt/core.h>

#include <iostream>
#include <map>
#include <sstream>

#include "Bot.h"
#include "Monkey.h"
#include "Observe.h"
#include "Progress.h"
#include "Rig.h"
#include "State.h"
#include "engine/core/WallClock.h"
#include "engine/storage/UserDefaults.h"

namespace aiora::playtest {

// Nothing ties this text to the tables in set and commandsFor, so a command added or changed there
// has to be changed here too.
const char* const kCommandHelp =
    R"(Commands, one a line; # starts a comment. X and Y are fractions of the window from the bottom left.
  frames N                       runs N frames
  tap|down|move|up X Y           a finger
  press ID                       taps the front-most visible button with that id
  back, background, foreground   the back key; the two lifecycle notices
  clock SECONDS                  moves the wall clock
  set coins|lives|games|character|pet|boost N, set best LEVEL SCORE, set upgrade ITEM LEVEL, set tutorial done
  set multiplier N               finishes and claims tasks until the score multiplier is N
  set message TYPE               adds to the inbox: 0 a request, 1 a life, 2 coins, 4 an unknown kind
  round LEVEL                    starts a new round on level 1 to 6
  leave                          goes from a round straight to the menu
  autoplay FRAMES                a bot plays until the frames are used or the round is over
  giveup FRAMES                  the same, but the bot lets go and falls
  frames|autoplay|giveup N until FIELD OP VALUE
                                 stops as soon as the state is so, and fails if it never is
  monkey N                       N random events
  escape                         finds the menu by the back key and each button in turn, or fails
  shot FILE                      a PNG of the frame
  expect FIELD OP VALUE          checks the state; OP is == != < > has lacks, and a list compares by its length
  state                          prints the state as one line of JSON)";

using namespace engine;

namespace {

// The words of a line that are still to be read.
class Words {
public:
    // Without a # the search gives npos, and substr then keeps the whole line. A # inside an
    // argument, such as a file name, cuts it short too.
    explicit Words(const std::string& line) : stream_(line.substr(0, line.find('#'))) {}

    template <class Value>
    Value next() {
        Value value{};
        // Overflow ends here as well. A number that is read only in part leaves its tail as the
        // next word: "press 2.5" reads 2, and the ".5" is then refused as one argument too many.
        if (!(stream_ >> value)) throw std::runtime_error("an argument is missing or malformed");
        return value;
    }
    int number() { return next<int>(); }
    std::string word() { return next<std::string>(); }
    Vec2 fraction() {
        // Declarators are evaluated from left to right, so X is read before Y.
        const auto x = next<float>(), y = next<float>();
        return {x, y};
    }
    // Needs at least one word and joins the words with single blanks, however many the line had.
    // It empties the line, so it has to be the last thing a command reads.
    std::string rest() {
        std::string text = word();
        while (!atEnd()) text += " " + word();
        return text;
    }
    // Skips blanks first, so that blanks at the end of a line, or before a comment, do not pass
    // for another argument.
    bool atEnd() { return (stream_ >> std::ws).eof(); }

private:
    std::istringstream stream_;
};

using Command = std::function<void(Words&)>;
using Commands = std::map<std::string, Command>;

// The command gets the same words, now past its name, so tables can nest: "set tutorial done"
// passes through here three times, once for each word.
void dispatch(const Commands& commands, Words& words) {
    const std::string name = words.word();
    const auto found = commands.find(name);
    if (found == commands.end()) throw std::runtime_error("unknown word " + name);
    found->second(words);
}

Command withNumber(std::function<void(int)> function) {
    return [function = std::move(function)](Words& words) { function(words.number()); };
}

Command withTwoNumbers(void (*function)(int, int)) {
    return [function](Words& words) {
        // Read in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed: "set best 3 900" must give 3 first.
        const int first = words.number();
        function(first, words.number());
    };
}

void set(Words& words) {
    // Both tables are built once, at the first use, which works because none of their entries
    // holds on to a rig.
    static const Commands kTutorial{{"done", [](Words&) { setTutorialDone(); }}};
    static const Commands kSettable{
        {"coins", withNumber(setCoins)},
        {"lives", withNumber(setLives)},
        {"games", withNumber(setGames)},
        {"character", withNumber(setCharacter)},
        {"pet", withNumber(setPet)},
        {"boost", withNumber(setBoost)},
        {"multiplier", withNumber(setMultiplier)},
        {"message", withNumber(addMessage)},
        {"best", withTwoNumbers(setBest)},
        {"upgrade", withTwoNumbers(setUpgrade)},
        {"tutorial", [](Words& rest) { dispatch(kTutorial, rest); }},
    };
    dispatch(kSettable, words);
}

void press(Rig& rig, int id) {
    const auto button = findButton(id);
    if (!button) throw std::runtime_error("no such button is visible");
    rig.tap(button->centre);
}

void expect(Rig& rig, Words& words) {
    const std::string field = words.word(), op = words.word();
    expectState(rig, field, op, words.rest());
}

using Goal = std::function<bool()>;

// Shares its signature with autoplay and giveUp, so that runFor can take any of the three. The
// goal is asked before each frame, so one that is already met costs no frame; an empty goal runs
// them all.
void wait(Rig& rig, int frames, const Goal& goalMet) {
    for (int frame = 0; frame < frames && !(goalMet && goalMet()); ++frame) rig.frames();
}

void runFor(Rig& rig, Words& words, void (*run)(Rig&, int, const Goal&)) {
    const int frames = words.number();
    if (words.atEnd()) return run(rig, frames, {});
    if (words.word() != "until") throw std::runtime_error("too many arguments");

    const std::string field = words.word(), op = words.word(), value = words.rest();
    // The goal refers to local variables, so it must not be kept beyond this call.
    run(rig, frames, [&] { return stateHolds(rig, field, op, value); });
    // The run does not say why it stopped, be it the goal, the last frame or the end of the round,
    // so the state is checked once more. This also covers a goal that is met only by the last
    // frame.
    expectState(rig, field, op, value);
}

// The commands hold references to the rig and the monkey, so both must outlive the table.
Commands commandsFor(Rig& rig, Monkey& monkey) {
    return {
        {"frames", [&](Words& words) { runFor(rig, words, wait); }},
        {"tap", [&](Words& words) { rig.tap(rig.inWindow(words.fraction())); }},
        {"down", [&](Words& words) { rig.touch(TouchPhase::Began, rig.inWindow(words.fraction())); }},
        {"move", [&](Words& words) { rig.touch(TouchPhase::Moved, rig.inWindow(words.fraction())); }},
        {"up", [&](Words& words) { rig.touch(TouchPhase::Ended, rig.inWindow(words.fraction())); }},
        {"press", withNumber([&](int id) { press(rig, id); })},
        {"back", [&](Words&) { rig.backKey(); }},
        {"background", [](Words&) { Director::get().enterBackground(); }},
        {"foreground", [](Words&) { Director::get().enterForeground(); }},
        {"clock", [](Words& words) { simulateWallTime(wallTime() + words.next<double>()); }},
        {"set", set},
        {"round", withNumber([&](int level) { startRound(rig, level); })},
        {"autoplay", [&](Words& words) { runFor(rig, words, autoplay); }},
        {"giveup", [&](Words& words) { runFor(rig, words, giveUp); }},
        {"leave", [&](Words&) { leaveRound(rig); }},
        {"monkey", withNumber([&](int events) { monkey.play(events); })},
        {"escape", [&](Words&) { monkey.findMenu(); }},
        {"shot", [&](Words& words) { rig.saveShot(words.rest()); }},
        {"expect", [&](Words& words) { expect(rig, words); }},
        {"state", [&](Words&) { std::cout << reportState(rig) << std::endl; }},
    };
}

void runLine(const Commands& commands, const std::string& line) {
    Words words(line);
    // Blank lines and comments stop here, so they may still follow after the game has ended, when
    // any command fails.
    if (words.atEnd()) return;
    if (Director::get().hasEnded()) throw std::runtime_error("the game has been left");
    dispatch(commands, words);
    // Only the command knows how many words it takes, so this comes after it has run: "press 5 6"
    // taps button 5 and then fails.
    if (!words.atEnd()) throw std::runtime_error("too many arguments");
    // Simulated frames are so short that a save would otherwise be told of hundreds of them late. Within a command the
    // writer keeps its own pace, as on a phone.
    UserDefaults::get().waitUntilWritten();
}

}  // namespace

void runScript(std::istream& script, Rig& rig, unsigned seed) {
    // Made once for the whole script, so a second monkey line carries on with the same one instead
    // of a newly seeded one.
    Monkey monkey(rig, seed);
    const Commands commands = commandsFor(rig, monkey);
    std::string line;
    // Counts blank lines and comments too, so that the number matches the line in the script.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            runLine(commands, line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
}

}  // namespace aiora::playtest
