/*
 * Turns the state of the game into one JSON object and tests single fields of it. Reports and
 * expectations go through the same description, so a script can test any field that it sees in a
 * report. Only the report resets the frame costs; a test leaves them to build up.
 */
#include "State.h"

#include <box2d/b2_world.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <fstream>

#include "Observe.h"
#include "Rig.h"
#include "app/Settings.h"
#include "engine/storage/Files.h"
#include "game/round/GameEngine.h"
#include "game/round/GameScene.h"
#include "model/LivesHandler.h"
#include "model/SettingsPlayer.h"

namespace aiora::playtest {
namespace {

using Json = nlohmann::ordered_json;

const char* roundState(GameScene* scene) {
    // The game state's number is the index, so the names must keep the order of that enum. A
    // finished game is asked about first and hides the state.
    constexpr const char* kByGameState[] = {"waiting", "running", "paused", "dead"};
    if (!scene) return "none";
    return scene->isGameOver() ? "over" : kByGameState[scene->getGameEngine()->getGameState()];
}

double rounded(double value) {
    return std::round(value * 1000) / 1000;
}

double residentMegabytes() {
    double pages = 0;
    // The second read overwrites the first, which leaves the second figure of the file, the
    // resident pages. If the file cannot be read, the result is 0. With pages of 4096 bytes, 25600
    // of them make 100 megabytes.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return rounded(pages * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20));
}

// Takes a copy, because nth_element reorders the values.
double percentile(std::vector<double> values, std::size_t percent) {
    if (values.empty()) return 0;
    // The division rounds down. Of ten values, 50 gives place 4, the fifth smallest, 99 gives
    // place 8, and 100 gives place 9, the largest.
    const auto place = values.begin() + static_cast<std::ptrdiff_t>((values.size() - 1) * percent / 100);
    std::ranges::nth_element(values, place);
    return rounded(*place);
}

Json describe(Rig& rig) {
    GameScene* scene = currentRound();
    const GameEngine* round = scene ? scene->getGameEngine() : nullptr;
    const SettingsPlayer* progress = Settings::getSettingsSingleton()->getSettingsPlayer();

    std::vector<int> buttons;
    for (const Button& button : visibleButtons()) buttons.push_back(button.id);
    // Notices come from the host and not from the scene, so they are put in front of the labels'
    // texts.
    std::vector<std::string> texts = rig.getNotices();
    for (std::string& text : visibleTexts()) texts.push_back(std::move(text));

    // Each entry is a pair that begins with a string, which makes the library build an object and
    // not an array. Outside a round, the round's figures are 0.
    return {{"scene", scene           ? "game"
                      : currentMenu() ? "menu"
                                      : "loading"},
            {"round_state", roundState(scene)},
            {"metres", round ? static_cast<int>(round->getActualMetersReached()) : 0},
            {"height", round ? round->getHeight() : 0},
            {"score", round ? round->getScore() : 0},
            {"best", progress->getCurrentHighscore()},
            {"coins", progress->getCoins()},
            {"lives", progress->getLivesHandler()->getLivesRemaining()},
            {"buttons", buttons},
            {"texts", texts},
            {"missing", engine::missingNames()},
            {"nodes", countNodes()},
            {"bodies", round ? round->getWorld()->GetBodyCount() : 0},
            {"textures", engine::Texture::count()},
            {"rss_mb", residentMegabytes()},
            {"frames", rig.costs().milliseconds.size()},
            {"draw_calls_max", rig.costs().mostDrawCalls},
            {"frame_ms_p50", percentile(rig.costs().milliseconds, 50)},
            {"frame_ms_p99", percentile(rig.costs().milliseconds, 99)},
            {"frame_ms_max", percentile(rig.costs().milliseconds, 100)}};
}

Json fieldOf(Rig& rig, const std::string& name) {
    const Json state = describe(rig);
    // Reading a missing key from a const object is undefined in this library, so the name is
    // checked first.
    if (!state.contains(name)) throw std::runtime_error("unknown field " + name);
    return state[name];
}

std::string toText(const Json& value) {
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A list is searched entry by entry. Text matches on any part of it, but a number must match
// whole: a list with 12 in it does not have 1.
bool has(const Json& field, const std::string& value) {
    if (field.is_array()) return std::ranges::any_of(field, [&value](const Json& entry) { return has(entry, value); });
    return field.is_string() ? field.get<std::string>().find(value) != std::string::npos : toText(field) == value;
}

std::partial_ordering compare(const Json& field, const std::string& value) {
    // Text compares by character order, so "10" comes before "9".
    if (field.is_string()) return field.get<std::string>() <=> value;
    // Parsing with exceptions off gives a discarded value for bad input, which the number test
    // then turns down with a clearer message.
    const Json number = Json::parse(value, nullptr, false);
    if (!number.is_number()) throw std::runtime_error(fmt::format("\"{}\" is not a number", value));
    // Numbers compare as doubles, so 3 equals "3.0" here, though `has` compares their text and
    // would say no.
    return (field.is_array() ? static_cast<double>(field.size()) : field.get<double>()) <=> number.get<double>();
}

bool holds(const Json& field, const std::string& op, const std::string& value) {
    if (op == "has") return has(field, value);
    if (op == "lacks") return !has(field, value);
    if (op == "==") return std::is_eq(compare(field, value));
    if (op == "!=") return std::is_neq(compare(field, value));
    if (op == "<") return std::is_lt(compare(field, value));
    if (op == ">") return std::is_gt(compare(field, value));
    throw std::runtime_error("unknown comparison " + op);
}

}  // namespace

std::string reportState(Rig& rig) {
    std::string line = toText(describe(rig));
    // The costs are cleared only after the line has been built from them.
    rig.costs() = {};
    return line;
}

void expectState(Rig& rig, const std::string& field, const std::string& op, const std::string& value) {
    const Json found = fieldOf(rig, field);
    if (!holds(found, op, value)) throw std::runtime_error(field + " is " + toText(found));
}

// A comparison that fails gives false, but an unknown field or operator still throws.
bool stateHolds(Rig& rig, const std::string& field, const std::string& op, const std::string& value) {
    return holds(fieldOf(rig, field), op, value);
}

}  // namespace aiora::playtest
