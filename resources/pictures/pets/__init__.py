"""The pets, which fly beside the character. Each is drawn in a square of 256 about the origin."""
