"""Effects, voices, tunes and ambience."""
