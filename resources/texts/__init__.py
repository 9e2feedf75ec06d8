"""The texts of the game, one file to a language."""
