"""How a level's drawings become its pictures.

A drawing has 32 units to the metre, runs from x = 0 to its tile's width, and has y = 0 at its own ground or waterline.
The game continues the last line of the backdrop downwards, so that is where a level's sea or mist gets its colour; the
rows in front of it are islands that end in ripples or fade away.
"""

from dataclasses import dataclass
from typing import Callable

from kit.outputs import picture
from kit.palette import GOLD, INK, MARBLE, TERRACOTTA
from kit.shapes import box, oval, star
from kit.svg import cel, clip, fill, group, line, meander, place

METRE = 32
WIDTH = 32 * METRE
SHORE_WIDTH = 22 * METRE
BUSH_HEIGHT = 165
BUSH_WATERLINE = 76  # From the picture's top; the nearest wave hides most of what is lower.
WAVE_SIZE = 256
CARD_SIZE = (800, 480)
ICON_SIZE = 128


@dataclass(frozen=True)
class Row:
    """A row of tiles. `centre` and `ratio` repeat its height and vertical parallax from LevelScenery.cpp."""

    draw: Callable
    centre: float
    ratio: float
    ground: float  # The height, in metres, of the drawing's y = 0.

    def view(self, width, height):
        """The part of the drawing that a tile shows."""
        return 0, (self.ground - self.centre) * METRE - height / 2, width, height


@dataclass(frozen=True)
class Level:
    """Everything that one level's folder is made from."""

    number: int
    sky: Row
    backdrop: Row
    far: Row
    near: Row
    shore: Row  # Drawn in two variants, 0 and 1, which may follow each other in any order.
    bushes: Callable
    wave: Callable
    card_height: float  # Of the camera that takes the menu card's picture.
    card_shifts: tuple  # How far the far, near and shore rows are moved sideways on the card.
    icon_view: tuple  # The left, top and side of the square of the card's scene that is the icon.
    near_props: Callable = str  # Stills of what the game animates, for the card.
    shore_props: Callable = str


def tiled(*parts, width=WIDTH):
    """The parts with a copy on either side, so that what leaves at one edge comes in at the other."""
    drawing = group(parts)
    return group(place(drawing, shift) for shift in (-width, 0, width))


def at_both_ends(*parts):
    """The parts, drawn about x = 0, on both edges of a shore tile: the joint that its two variants share."""
    drawing = group(parts)
    return drawing + place(drawing, SHORE_WIDTH)


def vista(level):
    """The level as the game shows it, in a frame 1200 by 720."""
    def seen(row, drawing, shift=0, width=WIDTH, height=WIDTH):
        tile = clip(box(*row.view(width + 1, height)), drawing)
        return place(tile, shift, 360 - (row.ground - row.ratio * level.card_height) * METRE)

    far, near, shore = level.card_shifts
    backdrop = level.backdrop.draw()
    return group(place(tiled(backdrop), 0, 360 - (level.backdrop.ground - level.backdrop.ratio * level.card_height) * METRE),
                 (seen(level.far, level.far.draw(), far + x) for x in (0, WIDTH)),
                 (seen(level.near, level.near.draw() + level.near_props(), near + x) for x in (0, WIDTH)),
                 (seen(level.shore, level.shore.draw(i % 2) + (level.shore_props() if i == 0 else ""),
                       shore + i * SHORE_WIDTH, SHORE_WIDTH) for i in range(3)))


def card(level):
    """The vista in a marble frame."""
    width, height = CARD_SIZE
    border = group(meander(30, 7, width - 60, 10, TERRACOTTA, 2), meander(30, height - 17, width - 60, 10, TERRACOTTA, 2),
                   (place(meander(30, -5, height - 60, 10, TERRACOTTA, 2), x, 0, angle=90) for x in (12, width - 12)))
    studs = (cel(oval(x, y, 12), GOLD, fill(star(x, y, 8, 3.5, 8), TERRACOTTA), depth=3, outline=2)
             for x in (16, width - 16) for y in (16, height - 16))
    window = box(24, 24, width - 48, height - 48, 8)
    return group(fill(box(0, 0, width, height), MARBLE), clip(window, place(vista(level), scale=width / 1200)), border,
                 line(window, INK, 7), line(window, GOLD, 3), line(box(0, 0, width, height), INK, 6), studs)


def icon(level):
    """The level's landmark."""
    left, top, side = level.icon_view
    return place(place(vista(level), -left, -top), scale=ICON_SIZE / side)


def level_pictures(level):
    """The jobs for the files that every level has."""
    def tile(name, row, width, height, *args):
        return picture(folder + name, width, height, row.draw, *args, view=row.view(width, height))

    folder = f"level{level.number}/"
    yield tile("space_low.jpg", level.sky, WIDTH, WIDTH)
    yield tile("mountains_back_low.jpg", level.backdrop, WIDTH, WIDTH)
    yield tile("mountains_low.png", level.far, WIDTH, WIDTH)
    yield tile("mountains_front_low.png", level.near, WIDTH, WIDTH // 2)
    yield tile("treeline.png", level.shore, SHORE_WIDTH, WIDTH, 0)
    yield tile("treeline2.png", level.shore, SHORE_WIDTH, WIDTH, 1)
    yield picture(folder + "frontbush_low.png", WIDTH, BUSH_HEIGHT, level.bushes,
                  view=(0, -BUSH_WATERLINE, WIDTH, BUSH_HEIGHT))
    yield picture(folder + "water.png", WAVE_SIZE, WAVE_SIZE, level.wave)
    yield picture(folder + "level_menu.jpg", *CARD_SIZE, card, level)
    yield picture([folder + "levelicon.png", folder + "levelicon.jpg"], ICON_SIZE, ICON_SIZE, icon, level)
