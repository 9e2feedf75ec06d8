#pragma once

namespace aiora::playtest {

class Rig;

// Plays the round on stage by touches alone, until the frames are used or the round is over. It buys nothing.
void autoplay(Rig& rig, int frames);

}  // namespace aiora::playtest
