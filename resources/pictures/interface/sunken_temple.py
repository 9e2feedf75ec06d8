"""The menu's background: a drowned sanctuary that repeats left to right.

The menu lays a swaying copy over it, like refraction, so contrasts are kept gentle.
"""

import math
import random

from kit.outputs import picture
from kit.palette import mix
from kit.shapes import blob, box, curve, leaf, oval, polygon, polyline, spiral, symmetric
from kit.svg import fill, glow, group, line, linear, meander, mirrored, place
from pictures.interface import sea_life
from pictures.interface.sea_life import soft

WIDTH, HEIGHT = 2304, 720
# The menu fits the picture into two windows side by side, so it must be tall enough for the squarest of them.
OPEN_WATER = 204
WATER = linear("#35c4d4", (0.3, "#1c9cc8"), (0.65, "#1470b4"), "#0e4690")
HAZE = "#1468ac"
STONE = "#62b8d0"
CLAY = "#b0706c"
WEED = "#1fa58e"


def wrapped(*parts):
    """Whatever sticks out at one side comes back in at the other."""
    drawing = group(parts)
    return group(place(drawing, x) for x in (-WIDTH, 0, WIDTH))


def ridge(level, swell, paint, phase):
    """Rolling ground whose two ends match."""
    def height(x):
        turn = 2 * math.pi * x / WIDTH
        return level + swell * (math.sin(3 * turn + phase) + 0.5 * math.sin(7 * turn + 2 * phase))

    return fill(polygon([(x, height(x)) for x in range(0, WIDTH + 1, 8)] + [(WIDTH, HEIGHT), (0, HEIGHT)]), paint)


def surface():
    """Ripples seen from below."""
    rng = random.Random(4)
    ripples = []
    for _ in range(70):
        x, y, length = rng.uniform(0, WIDTH), rng.uniform(0, 1) ** 2 * 110, rng.uniform(50, 130)
        shape = blob([(x - length, y, True), (x - length / 3, y + 7), (x + length / 2, y - 1),
                      (x + length, y + 3, True), (x + length / 2, y - 7), (x - length / 3, y)])
        ripples.append(fill(shape, "#c8fff4", opacity=0.24 - y / 560))
    return group(ripples)


def column(height, stone, broken=False):
    """An Ionic column that stands on its origin."""
    top = -height
    jagged = [(-22, top + 16), (-8, top), (2, top + 14), (12, top + 6), (22, top + 26)]
    crown = jagged if broken else [(-21, top), (21, top)]
    groove = mix(stone, "#0d2f78", 0.25)
    flutes = line([polyline([(x * 0.88, top), (x, 0)]) for x in (-14, -3, 8)], groove, 3)
    scroll = soft(oval(28, top + 14, 14), stone, depth=3) + line(spiral(28, top + 14, 11), groove, 2.2)
    capital = "" if broken else soft(box(-32, top, 64, 17, 4), stone, depth=3) + mirrored(scroll)
    return group(soft(polygon([*crown, (25, 0), (-25, 0)], 2), stone, flutes, depth=11),
                 soft(box(-33, -15, 66, 17, 7), stone, depth=4), capital)


def temple(stone):
    """A front of six columns whose right corner has fallen."""
    recess = mix(stone, "#0d3f88", 0.5)
    shell = [leaf(0, -332, 50, angle, 15) for angle in (-162, -18, -138, -42, -114, -66, -90)]
    return group(
        fill(box(-215, -270, 345, 240), mix(stone, "#0b3a82", 0.72)), glow(0, -120, 130, "#6ff0e0", 0.4),
        (place(column(230, stone), x, -40) for x in (-215, -129, -43, 43, 129)),
        place(column(130, stone, broken=True), 215, -40),
        soft(polygon("-262,-316 196,-316 180,-296 190,-284 172,-268 -262,-268", 4), stone,
             meander(-250, -303, 420, 21, recess)),
        soft(polygon("-284,-316 0,-412 168,-356 154,-340 176,-330 166,-316", 5), stone,
             fill(polygon("-206,-328 0,-396 140,-350 134,-328", 4), recess), fill(shell, stone)),
        (soft(box(-270 - 24 * i, -42 + 22 * i, 540 + 48 * i, 24, 4), stone, depth=5) for i in range(3)),
    )


def helmet(metal):
    """A giant's crested helmet, half sunk in the sand."""
    crest = blob("62,-196! 72,-250! 0,-286 -96,-262 -152,-180 -156,-70! -100,-96! -84,-176 -20,-212")
    bristles = line([curve(points) for points in ("30,-206 36,-270", "-10,-210 -18,-284", "-50,-196 -76,-268",
                                                  "-80,-170 -126,-226", "-96,-130 -152,-160")], "#35549e", 4)
    shape = blob("0,-208 70,-178 94,-112 100,-60! 82,-66! 76,-108! 44,-122 14,-108! 44,-90 66,-84! 84,10! 14,-12 "
                 "-18,-46! -50,-16 -108,-4! -90,-60 -84,-150")
    return group(soft(crest, "#5a68b8", bristles, depth=10), fill(oval(40, -90, 46, 50), "#0c3470"),
                 soft(shape, metal, line(curve("-86,-128 -10,-150 88,-136"), mix(metal, "#0d2f78", 0.3), 5),
                      line(spiral(-34, -96, 22), mix(metal, "#0d2f78", 0.3), 4), depth=12))


def jar():
    body = symmetric("0,-104! 22,-104! 15,-92 16,-80 38,-58 32,-20 12,0! 0,0!")
    band = fill(box(-44, -62, 88, 22), "#4b3f6e") + meander(-44, -56, 88, 10, "#c9a79a")
    return mirrored(line(curve("16,-90 38,-92 44,-78 34,-64"), mix(CLAY, HAZE, 0.25), 6)) + soft(body, CLAY, band)


def rock(size):
    return place(soft(blob("-70,10! -58,-30 -18,-52 30,-42 64,-16 72,10!"), "#2a66a8", depth=10), scale=size)


def far_ruins(rng):
    stone = mix(HAZE, STONE, 0.24)
    return group(place(temple(stone), 1420, 500, 0.5, 3, opacity=0.6),
                 (place(column(height, stone, broken), x, 520, 0.6, tilt, opacity=0.7) for x, height, broken, tilt in (
                     (40, 260, False, -4), (110, 170, True, 3), (1010, 280, False, 5), (1075, 190, True, -5),
                     (2010, 300, False, -3), (2080, 300, False, 2), (2150, 160, True, 6))),
                 place(sea_life.dolphin("#1680bc"), 1130, 170, 1.1, -8),
                 place(sea_life.dolphin("#1888c0"), 950, 130, 0.7, -4),
                 (place(sea_life.shoal(14, "#58cfe0", rng), x, y, opacity=0.55) for x, y in ((180, 330), (1700, 190))))


def sanctuary(rng):
    return group(
        (place(sea_life.kelp(rng.uniform(170, 290), "#1786a0", rng), x, 610)
         for x in (150, 260, 950, 1250, 1560, 2230)),
        place(temple(mix(STONE, HAZE, 0.2)), 600, 612, 1.02, -2),
        place(helmet("#55b4b4"), 1760, 640, 1.05, -10),
        place(column(300, STONE), 1180, 640, 1.1, 11), place(column(150, STONE, broken=True), 1330, 644, 1.1, -6),
        place(column(210, STONE, broken=True), 2130, 640, 1.15, -9),
    )


def sea_floor(rng):
    corals = ((90, 690, 130, "#e0709c"), (870, 668, 110, "#f0946a"), (1420, 690, 140, "#d46cb4"),
              (1930, 672, 100, "#f0946a"))
    return group(
        (fill(oval(rng.uniform(0, WIDTH), rng.uniform(664, 716), rng.uniform(14, 46), 2.5), "#6cc4cc", opacity=0.3)
         for _ in range(60)),
        (place(sea_life.kelp(rng.uniform(150, 270), WEED, rng), x, 690) for x in (20, 330, 1060, 1510, 2040, 2260)),
        (place(sea_life.coral(size, mix(colour, HAZE, 0.2), rng), x, y) for x, y, size, colour in corals),
        (place(rock(size), x, y) for x, y, size in ((60, 706, 1.1), (345, 700, 0.6), (900, 682, 0.7), (1470, 708, 1.2),
                                                    (2010, 700, 0.9), (2270, 704, 0.7))),
        place(jar(), 450, 690, 0.9, -16), place(jar(), 520, 678, 0.7, 74), place(jar(), 1610, 686, 0.85, 12),
        (place(sea_life.sponges(colour), x, 700) for x, colour in ((220, "#8a78d8"), (1260, "#c9a860"),
                                                                  (2160, "#8a78d8"))),
        (place(sea_life.starfish("#ec8a6c"), x, y, angle=x % 20) for x, y in ((690, 686), (1800, 690))),
        place(sea_life.octopus(), 1130, 690, 0.9),
    )


def swimmers():
    return group(
        place(sea_life.turtle(), 1480, 270, 0.95, -10),
        (place(sea_life.fish(colour), x, y, size, flip=flip) for colour, x, y, size, flip in (
            ("#f5a04c", 190, 450, 0.9, False), ("#f5a04c", 110, 492, 0.62, False), ("#ecd060", 980, 370, 0.8, True),
            ("#ecd060", 1052, 330, 0.55, True), ("#f08aa0", 1960, 400, 0.8, False))),
        (place(sea_life.jellyfish("#e8b0f4"), x, y, size, 10) for x, y, size in ((2130, 190, 1), (2220, 270, 0.66),
                                                                                 (2050, 120, 0.5))),
    )


def background():
    rng = random.Random(11)
    return group(
        fill(box(0, -OPEN_WATER, WIDTH, OPEN_WATER + HEIGHT), WATER), place(wrapped(surface()), 0, -OPEN_WATER),
        ridge(440, 30, "#146cb0", 0.6),
        wrapped(far_ruins(rng)), ridge(520, 14, linear("#1562a8", "#104c94"), 2.2), wrapped(sanctuary(rng)),
        ridge(618, 9, linear("#3f9cbc", "#17589c"), 4), wrapped(sea_floor(rng), swimmers()),
    )


def outputs():
    yield picture("menubgmiddle.jpg", WIDTH, OPEN_WATER + HEIGHT, background,
                  view=(0, -OPEN_WATER, WIDTH, OPEN_WATER + HEIGHT))
