#pragma once

#include <istream>

namespace aiora::playtest {

class Rig;

// Runs a script, one command a line. Throws std::runtime_error, naming the line, at the first that fails.
void runScript(std::istream& script, Rig& rig, unsigned seed);

// For --help.
extern const char* const kCommandHelp;

}  // namespace aiora::playtest
