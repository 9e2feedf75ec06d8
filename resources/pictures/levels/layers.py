"""How a level's drawings become its pictures.

A drawing has 32 units to the metre, runs from x = 0 to its tile's width, and has y = 0 at its own ground or waterline.
The game continues the last line of the backdrop downwards, so that is where a level's sea or mist gets its colour; the
rows in front of it are islands that end in ripples or fade away.
"""

from dataclasses import dataclass
from typing import Callable

from PIL import Image

from kit.outputs import job, picture, render
from kit.palette import GOLD, INK, MARBLE, TERRACOTTA
from kit.shapes import box, oval, star
from kit.svg import cel, clip, fill, group, line, meander, place

METRE = 32
WIDTH = 32 * METRE
SHORE_WIDTH = 22 * METRE
BUSH_HEIGHT = 165
BUSH_WATERLINE = 76  # From the picture's top; the nearest wave hides most of what is lower.
WAVE_SIZE = 256
VISTA_SIZE = (1200, 720)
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
    card_shore_lift: int = 0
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
    """The level much as the game shows it, in a frame of VISTA_SIZE."""
    def seen(row, drawings, shift, width=WIDTH, lift=0):
        y = VISTA_SIZE[1] / 2 - (row.ground - row.ratio * level.card_height) * METRE - lift
        window = box(0, -WIDTH, width, 2 * WIDTH)
        return (place(clip(window, drawing), shift + i * width, round(y)) for i, drawing in enumerate(drawings))

    far, near, shore = level.card_shifts
    shores = [level.shore.draw(0) + level.shore_props(), level.shore.draw(1), level.shore.draw(0)]
    return group(seen(level.backdrop, [level.backdrop.draw()] * 2, 0), seen(level.far, [level.far.draw()] * 2, far),
                 seen(level.near, [level.near.draw() + level.near_props(), level.near.draw()], near),
                 seen(level.shore, shores, shore, SHORE_WIDTH, level.card_shore_lift))


def card_frame():
    """A marble frame with a meander and gold studs."""
    width, height = CARD_SIZE
    whole, window = box(0, 0, width, height), box(24, 24, width - 48, height - 48, 8)
    across = (meander(30, y, width - 60, 10, TERRACOTTA, 2) for y in (7, height - 17))
    down = (place(meander(30, -5, height - 60, 10, TERRACOTTA, 2), x, 0, angle=90) for x in (12, width - 12))
    studs = (cel(oval(x, y, 12), GOLD, fill(star(x, y, 8, 3.5, 8), TERRACOTTA), depth=3, outline=2)
             for x in (16, width - 16) for y in (16, height - 16))
    return group(fill(whole + window, MARBLE, fill_rule="evenodd"), across, down, line(window, INK, 7),
                 line(window, GOLD, 3), line(whole, INK, 6), studs)


def framed_icon(landmark, corner):
    """A square picture inside a gold rim with corners of that radius."""
    rim = box(5, 5, ICON_SIZE - 10, ICON_SIZE - 10, corner)
    icon = landmark.copy()
    icon.putalpha(render(fill(rim, INK), ICON_SIZE, ICON_SIZE).getchannel("A"))
    icon.alpha_composite(render(line(rim, INK, 10, stroke_linejoin="miter") + line(rim, GOLD, 4), *icon.size))
    return icon


def write_card_and_icons(card_path, round_icon_path, square_icon_path, level):
    """All three are cut from one rendering of the vista, which is slow."""
    scene = render(vista(level), *VISTA_SIZE)
    card = Image.alpha_composite(scene.resize(CARD_SIZE, Image.LANCZOS), render(card_frame(), *CARD_SIZE))
    card.convert("RGB").save(card_path, quality=92, subsampling=0)

    left, top, side = level.icon_view
    landmark = scene.resize((ICON_SIZE, ICON_SIZE), Image.LANCZOS, (left, top, left + side, top + side))
    framed_icon(landmark, 22).save(round_icon_path)
    framed_icon(landmark, 0).convert("RGB").save(square_icon_path, quality=92, subsampling=0)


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
    yield job([folder + name for name in ("level_menu.jpg", "levelicon.png", "levelicon.jpg")], write_card_and_icons,
              level)
