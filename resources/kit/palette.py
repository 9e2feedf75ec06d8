"""The game's colours, as "#rrggbb", and ways to derive tones from them."""

import colorsys

INK = "#3b2416"  # Every outline; nothing is drawn in black.
WHITE = "#ffffff"
MARBLE = "#f6ecd6"
SAND = "#e9cb8f"
STEEL = "#b4c4d2"
SLATE = "#55627a"
GOLD = "#ffc530"
BRONZE = "#d08a34"
WOOD = "#a9693a"
LEATHER = "#7d4a2a"
SKIN = "#fcc596"
TERRACOTTA = "#d9643a"
ORANGE = "#ff922b"
RED = "#e8412f"
WINE = "#93264a"
PINK = "#ff8fae"
VIOLET = "#8a5ad6"
INDIGO = "#37357f"
AEGEAN = "#1f7fd0"
SKY = "#8fd8f8"
TURQUOISE = "#2fc9c6"
EMERALD = "#22a865"
LEAF = "#72c53c"
OLIVE = "#8a9a3b"


def rgb(colour):
    """The red, green and blue of a colour, each 0 to 255."""
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def from_rgb(red, green, blue):
    """The colour with these channels, each 0 to 255."""
    return "#" + "".join(f"{max(0, min(255, round(channel))):02x}" for channel in (red, green, blue))


def mix(first, second, amount=0.5):
    """`first` moved towards `second`: 0 is the first, 1 the second."""
    return from_rgb(*(a + (b - a) * amount for a, b in zip(rgb(first), rgb(second))))


def shadow(colour, amount=1.0):
    """The shaded tone: darker, richer and turned a little towards violet, so that it never goes muddy."""
    hue, saturation, value = colorsys.rgb_to_hsv(*(channel / 255 for channel in rgb(colour)))
    if saturation < 0.06:
        return mix(colour, mix(colour, "#4a5590", 0.6), 0.42 * amount)
    hue += 0.022 * amount * (1 if 0.2 < hue < 0.75 else -1)
    tone = colorsys.hsv_to_rgb(hue % 1, min(1, saturation + 0.11 * amount), value * (1 - 0.16 * amount))
    return from_rgb(*(channel * 255 for channel in tone))


def highlight(colour, amount=1.0):
    """The sunlit tone."""
    return mix(colour, "#fffbe6", min(1, 0.42 * amount))
