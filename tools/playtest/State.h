#pragma once

#include <string>

namespace aiora::playtest {

class Rig;

// One line of JSON. The figures about frames then start afresh.
std::string reportState(Rig& rig);

// Throws std::runtime_error, saying what the field is, unless `field OP value` holds. OP is one of == != < > has lacks.
// A list has a value when one of its entries is that number or holds that text; it compares by its length.
void expectState(Rig& rig, const std::string& field, const std::string& op, const std::string& value);
bool stateHolds(Rig& rig, const std::string& field, const std::string& op, const std::string& value);

}  // namespace aiora::playtest
