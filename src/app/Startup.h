#pragma once

namespace aiora {

// To be called each time a drawing surface of that many pixels has been created. The first call launches the game;
// later ones only restore what was lost with the old surface.
void startGame(int width, int height);

// Ends the director and frees everything that the game keeps for the process. startGame may follow.
void stopGame();

}  // namespace aiora
