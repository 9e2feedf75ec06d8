"""The bitmap fonts."""
