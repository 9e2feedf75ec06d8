#pragma once

#include "model/Level.h"

namespace aiora {

// Loads a level's scenery pictures ahead of the round, so that none is decoded in mid-swing.
void preloadLevelGraphics(Level level);

// Drops every texture that nothing uses any more.
void releaseLevelGraphics();

}  // namespace aiora
