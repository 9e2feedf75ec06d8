"""The comic that opens the game."""
