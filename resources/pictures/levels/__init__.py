"""The scenery of the six levels."""
