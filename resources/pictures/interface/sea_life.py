"""The plants and creatures of the menu's sea floor. They are scenery, so they have no outlines.

Plants stand on their origin; swimmers are centred on it and face right.
"""

import math

from kit.palette import WHITE, highlight, mix, shadow
from kit.shapes import blob, curve, leaf, oval, polar, polygon, star, tube
from kit.svg import cel, fill, glow, group, line, linear, place

PUPIL = "#0c2a55"


def soft(shape, colour, *details, depth=6):
    """Three tones without the outline."""
    return cel(shape, colour, *details, depth=depth, outline=0, light=mix(colour, "#c8fff4", 0.35),
               dark=mix(colour, "#0d2f78", 0.32))


def eye(x, y, size):
    return group(fill(oval(x, y, size), "#e6fbff"), fill(oval(x + size * 0.2, y, size * 0.6), PUPIL),
                 fill(oval(x, y - size * 0.3, size * 0.22), WHITE))


def kelp(height, colour, rng):
    """A few ribbons swaying upwards."""
    def ribbon(x, length, tone):
        phase = rng.uniform(0, 6)
        spine = [(x * (1 + i * 0.3) + 15 * math.sin(phase + i * 1.5) * min(i, 1), -length * i / 6) for i in range(7)]
        return fill(tube(spine, (8, 18, 24, 24, 21, 14, 0)), tone) + line(curve(spine[:-1]), highlight(tone, 0.25), 2)

    return group(ribbon(x, height * share, tone) for x, share, tone in (
        (-14, 0.75, shadow(colour)), (15, 0.62, shadow(colour, 0.5)), (0, 1, colour)))


def coral(size, colour, rng):
    """A branching coral."""
    def branches(x, y, angle, length, depth):
        end = polar(x, y, length, angle)
        yield curve([(x, y), polar(x, y, length / 2, angle + (angle + 90) * 0.35), end]), 5 + 2.6 * depth
        for turn in (-30, 28) if depth else ():
            yield from branches(*end, (angle + 90) * 0.75 - 90 + turn + rng.uniform(-9, 9),
                                length * rng.uniform(0.68, 0.9), depth - 1)

    limbs = [limb for angle in (-128, -88, -52) for limb in branches(0, 0, angle, size * 0.4, 2)]
    return group((line(shape, shadow(colour, 1.4), width + 2) for shape, width in limbs),
                 place(group(line(shape, colour, width - 1) for shape, width in limbs), -1, -1.5))


def sponges(colour):
    return group(soft(tube([(x * 0.4, 0), (x * 0.8, -height / 2), (x, -height)], (16, 24, 27)), colour, depth=5)
                 + fill(oval(x, -height - 3, 9, 5), shadow(colour, 3)) for x, height in ((-26, 48), (28, 38), (2, 74)))


def starfish(colour):
    spots = fill([oval(*polar(0, 0, radius, 72 * i - 90), 1.8) for i in range(5) for radius in (7, 15)],
                 highlight(colour, 1.5))
    return place(soft(star(0, 0, 30, 11, radius=7), colour, spots, depth=3), scale=(1, 0.72))


def fish(colour):
    stripes = line([curve("-10,-24 -6,0 -10,24"), curve("8,-24 12,0 8,24")], highlight(colour, 1.7), 6)
    return group(fill([blob("-24,0! -48,-18! -42,0 -48,18!"), blob("-16,-13! -8,-30 16,-17!")], shadow(colour)),
                 soft(blob("-32,0 -8,-19 20,-17 36,1 20,17 -8,18"), colour, stripes, depth=4), eye(23, -4, 5.5),
                 fill(leaf(6, 5, 17, 150), shadow(colour)))


def shoal(count, colour, rng):
    """Distant fish."""
    minnow = fill([blob("-11,0! 2,-5.5 14,0! 2,5.5"), polygon("-8,0 -18,-6 -18,6", 1)], colour)
    spots = ((i * 17 - count * 8, 40 * math.sin(i * 2.4) * math.sin(math.pi * (i + 1) / (count + 1)))
             for i in range(count))
    return group(place(minnow, x, y - 0.14 * x, rng.uniform(0.7, 1.1), -8) for x, y in spots)


def turtle():
    skin, shell = "#6cc9a0", "#2f8f80"
    plates = line([polygon("-22,-30 12,-32 24,-10 -2,4 -30,-8", 5), curve("-22,-30 -34,-46"), curve("12,-32 20,-48"),
                   curve("24,-10 60,-8"), curve("-2,4 -2,16"), curve("-30,-8 -66,-4")], shadow(shell, 1.4), 3)
    return group(
        fill([leaf(30, 8, 56, 50), leaf(-48, 10, 40, 172)], shadow(skin, 1.4)),
        soft(blob("40,-2 66,-22 92,-26 106,-10 92,6 50,18"), skin, depth=4), eye(88, -14, 6.5),
        line(curve("86,-2 95,-1 102,-5"), PUPIL, 1.8), fill(oval(-2, 13, 56, 13), "#a9dcb4"),
        soft(blob("-62,8! -44,-30 0,-44 40,-28 58,8! 0,15"), shell, plates),
        soft(tube("28,16 12,44 -22,62", (22, 26, 0)), skin, depth=3),
        soft(tube("-40,16 -56,30 -76,34", (16, 17, 0)), skin, depth=3))


def jellyfish(colour):
    threads = [curve([(x, 4), (x + 6, 24), (x - 5, 46), (x + 4, 72 - abs(x))]) for x in (-17, -6, 6, 17)]
    bell = blob("-30,6! -24,-20 0,-31 24,-20 30,6! 20,10 10,6! 0,11 -10,6! -20,10")
    return group(glow(0, 0, 70, colour, 0.3), line(threads, colour, 3, opacity=0.6),
                 fill(bell, linear(highlight(colour), (1, colour, 0.7))), fill(oval(-12, -19, 8, 4, -35), WHITE,
                 opacity=0.6), fill([oval(-7, -5, 2.2, 3), oval(9, -5, 2.2, 3)], PUPIL))


def octopus():
    colour = "#b273d4"
    arms = ("-10,-24 -48,-8 -80,-16 -88,-42 -72,-50", "10,-24 50,-10 82,-26 80,-60 96,-76",
            "-12,-20 -28,2 -56,10 -68,0 -62,-6", "12,-20 26,2 54,10 70,2 64,-6")
    spots = fill([oval(-18, -92, 6), oval(4, -100, 4), oval(20, -86, 5)], highlight(colour, 0.6))
    return group((soft(tube(arm, (26, 20, 15, 10, 4)), colour, depth=4) for arm in arms),
                 soft(blob("0,-112 40,-90 40,-48 26,-16 0,-10 -26,-16 -40,-48 -40,-90"), colour, spots, depth=8),
                 eye(-15, -52, 11), eye(15, -52, 11), line(curve("-7,-32 1,-28 9,-33"), PUPIL, 2.6))


def dolphin(colour):
    """A silhouette in the distance."""
    return fill([blob("112,6! 92,-6 70,-26 10,-34 -56,-12 -100,22! -48,8 10,14 66,14 92,11"),
                 blob("-12,-28! -16,-58! 6,-48 26,-30!"), blob("50,10! 38,34 16,42! 26,10!"),
                 blob("-88,12! -112,8 -134,16! -112,26! -112,50! -98,36 -90,16!")], colour)
