"""The pictures of the screens and of the display over a round."""
