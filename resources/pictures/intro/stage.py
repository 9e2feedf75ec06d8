"""The comic's backdrops and props. A panel is 2048 by 1024."""

import random

from kit.palette import (AEGEAN, EMERALD, GOLD, LEAF, ORANGE, PINK, RED, SAND, SKY, TERRACOTTA, TURQUOISE, WHITE, WOOD,
                         highlight, mix, shadow)
from kit.shapes import blob, box, curve, leaf, oval, polar, polygon, scallop, star, symmetric, tube
from kit.svg import cel, cord, fill, glow, group, line, linear, meander, outlined, place
from pictures.round import masonry
from pictures.round.coins import coin

WIDTH, HEIGHT = 2048, 1024
NOON = ("#3fa6ec", SKY, "#e6f8f4")
EVENING = ("#5a58b4", "#e88aa0", "#ffd79a")
DAWN = ("#2f9ae6", "#9fe0f4", "#fff0b8")


def soft(shape, colour, *details, depth=16):
    """Scenery has no outline."""
    return cel(shape, colour, *details, depth=depth, outline=0, dark=shadow(colour, 0.6))


def cloud(x, y, scale, colour=WHITE):
    shape = [box(-180, -10, 370, 64, 32), oval(-90, -14, 56), oval(4, -36, 76), oval(98, -8, 50)]
    return place(soft(shape, colour), x, y, scale)


def island(x, horizon, scale, haze):
    """A far hill with a white village."""
    hill = blob("-330,0! -220,-56 -110,-84 -10,-150 110,-120 210,-50 340,0!")
    houses = [group(fill(box(dx, dy, 40, 34, 3), mix(WHITE, haze, 0.2)),
                    fill(box(dx + 14, dy + 14, 10, 20, 4), mix(AEGEAN, haze)),
                    fill(f"M{dx + 4},{dy}a16,16 0 0 1 32,0Z", mix(AEGEAN, haze, 0.3)) if domed else None)
              for dx, dy, domed in ((-10, -168, True), (-54, -128, False), (34, -134, False), (-10, -100, False),
                                    (84, -96, True), (-112, -80, False))]
    return place([soft(hill, mix("#58a878", haze, 0.45), depth=26), houses], x, horizon + 2, scale)


def seascape(colours, horizon, sun, clouds, islands):
    """Sky and sea in the colours of a time of day, from the zenith down."""
    haze = colours[1]
    chance = random.Random(horizon)
    ripples = []
    for _ in range(70):
        x, depth = chance.uniform(0, WIDTH), chance.random()
        size = 10 + 26 * depth
        ripples.append(line(f"M{x:.0f},{horizon + 14 + depth * (HEIGHT - horizon):.0f}"
                            + f"q{size:.0f},{size / 2:.0f} {2 * size:.0f},0" * 2,
                            WHITE, 2 + 4 * depth, opacity=0.45))
    return group(fill(box(0, 0, WIDTH, horizon + 1), linear(*colours)), glow(*sun, 420, "#fff6c8", 0.9),
                 fill(oval(*sun, 78), "#fffbe0"), [cloud(*where, mix(WHITE, colours[2], 0.3)) for where in clouds],
                 [island(x, horizon, scale, haze) for x, scale in islands],
                 fill(box(0, horizon, WIDTH, HEIGHT - horizon),
                      linear(mix(TURQUOISE, colours[2], 0.35), mix(AEGEAN, colours[0], 0.3))),
                 ripples)


def rays(x, y, colour, opacity):
    wedges = [polygon([(x, y), polar(x, y, 2600, angle), polar(x, y, 2600, angle + 10)]) for angle in range(0, 360, 20)]
    return fill(wedges, colour, opacity=opacity)


def meadow(points, flowers):
    """A grassy headland, with flowers scattered over the rectangle (left, top, right, bottom)."""
    chance = random.Random(points)
    plants = []
    for i in range(46):
        x, y = chance.uniform(flowers[0], flowers[2]), chance.uniform(flowers[1], flowers[3])
        plants.append(fill([leaf(x, y, 30, angle, 8) for angle in (-125, -90, -55)], shadow(LEAF)))
        if i % 2:
            petals = scallop([polar(x, y - 28, 8, angle) for angle in range(0, 360, 72)], 0.5)
            plants.append(fill(petals, (WHITE, RED, PINK)[i % 3]) + fill(oval(x, y - 28, 4), GOLD))
    return group(place(soft(blob(points), SAND), 14, 26), soft(blob(points), "#8ad04c", depth=30), plants)


def olive_tree():
    crowns = [soft(scallop([polar(x, y, radius, angle) for angle in range(0, 360, 40)]), colour, depth=26)
              for x, y, radius, colour in ((-130, -370, 110, EMERALD), (130, -380, 115, EMERALD),
                                           (0, -470, 130, "#4cb85c"), (-50, -360, 85, LEAF), (70, -400, 70, LEAF))]
    return group(soft([tube("0,0 -16,-120 14,-230 -40,-350", (96, 62, 54, 36)),
                       tube("6,-200 70,-270 110,-360", (40, 32, 22))],
                      WOOD),
                 crowns, soft(scallop("-96,40 -70,-10 -20,-26 40,-22 84,4 100,46 0,56"), EMERALD))


def column(drums, capital=masonry.ionic_capital):
    """From the centre of its capital downwards."""
    kinds = (masonry.plain_drum, masonry.overgrown_drum, masonry.chipped_drum)
    step = 2 * masonry.DRUM_HALF_HEIGHT
    return group([place(kinds[i % 3](), 0, step * (i + 1)) for i in range(drums)], capital())


def sea_column(x, waterline, drums, scale, capital=masonry.ionic_capital):
    foam = soft(scallop("-84,8 -56,-10 -18,-14 22,-14 58,-10 84,8 0,18", 0.7), WHITE, depth=6)
    return place([place(column(drums, capital), 0, -(2 * drums + 1) * masonry.DRUM_HALF_HEIGHT), foam], x, waterline,
                 scale)


def rope(points, width=11):
    return (cord(curve(points), SAND, width, 3.5)
            + line(curve(points), shadow(SAND, 1.6), width, stroke_dasharray="3 11", stroke_linecap="butt"))


def treasure_jar():
    """The village's savings, about the middle of the jar."""
    body = symmetric("0,-96! 78,-96! 62,-66 108,-4 90,72 48,112 60,130! 0,130!")
    heap = [place(coin(), x, y, 0.5, x * 3)
            for x, y in ((0, -150), (-30, -128), (34, -130), (-54, -104), (56, -104), (0, -108))]
    return group(heap,
                 cel(body, TERRACOTTA, outlined(box(-120, -20, 240, 54), "#54342a", 3),
                     meander(-112, -8, 224, 30, ORANGE), depth=18, outline=5),
                 cel(box(-88, -104, 176, 22, 11), highlight(TERRACOTTA, 0.4), outline=5))


def sparkles(*places):
    return fill([star(x, y, size, size * 0.28, 4) for x, y, size in places], WHITE)
