#pragma once

#include <functional>

namespace aiora::playtest {

class Rig;

// Plays the round on stage by touches alone, until the frames are used, the round is over or the goal is met.
// It buys nothing.
void autoplay(Rig& rig, int frames, const std::function<bool()>& goalMet = {});

// The same, but it lets go of the rope and throws no other, unless a hint insists.
void giveUp(Rig& rig, int frames, const std::function<bool()>& goalMet = {});

}  // namespace aiora::playtest
