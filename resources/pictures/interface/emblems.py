"""Small objects that several screens show. Each is drawn about its origin and reaches roughly 50 units from it."""

from kit.palette import GOLD, INK, LEAF, MARBLE, RED, TERRACOTTA, WHITE, highlight, shadow
from kit.shapes import box, curve, leaf, oval, polar, polygon, polyline, spiral, star, symmetric
from kit.svg import cel, cord, fill, group, line, meander, mirrored, outlined, place

ROPE = "#e6b566"
HEART_RED = "#f5364f"
HEART = "M0,-26C10,-54 54,-48 52,-12C51,14 22,32 3,47Q0,49 -3,47C-22,32 -51,14 -52,-12C-54,-48 -10,-54 0,-26Z"
TICK = polyline("-22,2 -7,18 23,-18")


def heart(outline=4):
    """A life."""
    return cel(HEART, HEART_RED, fill(oval(-30, -23, 12, 6.5, -42), WHITE, opacity=0.85),
               fill(oval(-40, -5, 3), WHITE, opacity=0.7), depth=8, outline=outline)


def laurel(radius, start, end, count, size, colour=LEAF, outline=2):
    """A branch along a circle about the origin, growing from the angle `start` to `end`."""
    sense = 90 if end > start else -90
    angles = [start + (end - start) * i / count for i in range(count + 1)]
    stem = curve([polar(0, 0, radius, angle) for angle in angles])
    leaves = [leaf(*polar(0, 0, radius, end), size, end + sense)]
    leaves += [leaf(*polar(0, 0, radius, angle), size, angle + sense + spread)
               for angle in angles[:0:-1] for spread in (-44, 48)]
    if not outline:
        return line(stem, colour, size / 10) + fill(leaves, colour)
    return group(cord(stem, shadow(colour), size / 10, outline),
                 (cel(shape, colour, depth=size / 9, outline=outline) for shape in leaves))


def rope(shape, width=9, colour=ROPE, outline=2.6):
    """A twisted rope along a path."""
    twist = {"stroke_dasharray": f"{width * 0.28:g} {width * 0.72:g}", "stroke_linecap": "butt"}
    return group(cord(shape, shadow(colour, 0.8), width, outline),
                 place(line(shape, colour, width * 0.66), -width * 0.08, -width * 0.12),
                 place(line(shape, highlight(colour, 1.2), width * 0.2), -width * 0.12, -width * 0.2),
                 line(shape, shadow(colour, 2.2), width, opacity=0.75, **twist))


def rope_coil(colour=ROPE):
    """A hank of rope, bound at the top, with a loose end."""
    binding = (cel(box(x, -50, 8, 30, 4), RED, depth=2, outline=2.4) for x in (-13, -4, 5))
    return group(rope(curve("8,35 25,44 39,42 47,32"), colour=colour),
                 rope(oval(0, -2, 41, 42), colour=colour), rope(oval(-3, -4, 30, 33, 14), colour=colour),
                 rope(oval(2, -5, 20, 24, -12), colour=colour), binding)


def trophy():
    """A two-handled prize cup."""
    bowl = symmetric("0,-42! 31,-42! 29,-14 17,6 6,13! 6,24 15,32! 0,32!")
    return group(mirrored(cord(curve("27,-32 43,-33 44,-16 22,0"), GOLD, 6, 3.5)),
                 cel(bowl, GOLD, fill(star(0, -18, 14, 7, radius=2), WHITE), outline=3.5),
                 cel(box(-35, -47, 70, 9, 4.5), GOLD, depth=3, outline=3.5),
                 cel(box(-25, 31, 50, 14, 4), TERRACOTTA, depth=4, outline=3.5))


def amphora(outline=3):
    """A painted storage jar."""
    body = symmetric("0,-44! 17,-44! 14,-33 24,-24 37,-8 32,20 14,41! 20,50! 0,50!")
    band = fill(box(-40, -9, 80, 20), "#5a2c1c") + meander(-42, -4, 84, 10, MARBLE)
    return group(mirrored(cord(curve("16,-37 35,-40 43,-28 34,-14"), TERRACOTTA, 5, outline)),
                 cel(body, TERRACOTTA, band, line(curve("-32,22 0,25 32,22"), "#5a2c1c", 2.4),
                     fill(oval(-20, -18, 7, 2.6, -42), WHITE, opacity=0.6), depth=7, outline=outline),
                 cel(box(-23, -51, 46, 9, 4.5), TERRACOTTA, depth=3, outline=outline))


def padlock():
    """A shut lock."""
    keyhole = fill([oval(0, 12, 8), polygon("-3,14 3,14 7,35 -7,35", 2)], INK)
    rivets = fill([oval(x, y, 2.6) for x in (-30, 30) for y in (0, 39)], shadow(GOLD, 2))
    shackle = "M-23,-6V-24A23,23 0 0 1 23,-24V-6"
    return group(cord(shackle, "#8fa3b8", 13, 4), place(line(shackle, "#e4eef5", 5), -1.5, -1.5),
                 cel(box(-40, -10, 80, 60, 13), GOLD, keyhole, rivets, depth=7, outline=4))


def bust(colour, outline=3.2):
    """Somebody's head and shoulders."""
    shoulders = "M-27,30C-27,10 -14,4 0,4C14,4 27,10 27,30Q27,34 23,34H-23Q-27,34 -27,30Z"
    return cel(shoulders, colour, depth=4, outline=outline) + cel(oval(0, -13, 16, 17), colour, depth=4,
                                                                  outline=outline)


def volute(colour, outline=3):
    """The scroll of an Ionic capital, 20 units in radius."""
    return outlined(oval(0, 0, 20), colour, outline) + line(spiral(0, 0, 17, angle=-90), shadow(colour, 2.4), 3.2)
