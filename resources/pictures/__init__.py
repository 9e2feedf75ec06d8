"""Every picture of the game, one module per family."""
