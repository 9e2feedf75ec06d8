"""The feathered pets: three small birds, the owl and the eagle."""

from kit.palette import AEGEAN, EMERALD, GOLD, INK, LEAF, MARBLE, OLIVE, ORANGE, RED, SKY, WHITE, WINE, WOOD, shadow
from kit.shapes import blob, curve, leaf, oval, polygon, symmetric, tube
from kit.svg import cord, fill, group, line, mirrored, outlined, place
from pictures.characters.anatomy import blush, trim
from pictures.characters.faces import BOLD, HAPPY, Mood, eye
from pictures.pets.flight import Beat, feathered_wing, plump

TAWNY = "#b5793f"
UMBER = "#7a4a2c"


def plumes(x, y, angle, length, colours, spread=24, width=18):
    """A tail or a crest: one feather of each colour, fanned about the angle."""
    middle = (len(colours) - 1) / 2
    return group(trim(leaf(x, y, length * (1 - 0.12 * abs(i - middle)), angle + spread * (i - middle), width), colour)
                 for i, colour in enumerate(colours))


def feet(beat, *places, scale=1):
    toes = cord("M0,0L-6,16M-6,16L-16,22M-6,16L-6,28M-6,16L4,24", ORANGE, 5, 3)
    return group(place(toes, x, y, scale, 16 + 8 * beat.wave(0.2)) for x, y in places)


def chick(beat, mood=HAPPY):
    body = plump(blob("-62,10 -36,-44 24,-64 76,-34 84,24 44,70 -20,68"), GOLD, fill(oval(40, 56, 52, 36), "#fff3b8"),
                 blush(34, 16), outline=6)
    beak = trim(blob("68,6! 100,14! 72,26!"), shadow(ORANGE)) + trim(blob("66,-12! 92,-10 112,4! 66,12!"), ORANGE)
    return beat.bob([plumes(-52, 18, 180 + 12 * beat.wave(0.3), 64, (ORANGE, GOLD, ORANGE), 26, 24),
                     feet(beat, (4, 66), (34, 66)), plumes(22, -56, -108 + 10 * beat.wave(0.25), 50, (ORANGE,) * 3, 30),
                     body, beak, eye(42, -18, 19, 23, AEGEAN, mood, GOLD),
                     place(feathered_wing(beat, 92, GOLD, ORANGE, 4), -4, 14)])


def parrot(beat):
    body = plump(blob("-52,44 -26,-6 2,-52 48,-68 84,-38 78,12 50,58 -6,70"), LEAF, fill(oval(48, 50, 40, 38), GOLD),
                 fill(oval(56, -28, 30, 30), MARBLE), outline=5)
    beak = (trim(blob("76,-16! 98,-10! 90,6 74,6!"), shadow(ORANGE))
            + trim(blob("76,-44! 104,-40 116,-16 106,8! 96,-12 74,-16!"), ORANGE))
    return beat.bob([plumes(-38, 46, 166 + 9 * beat.wave(0.3), 88, (AEGEAN, RED, EMERALD), 17, 20),
                     feet(beat, (6, 66), (30, 62)),
                     plumes(38, -60, -132 + 9 * beat.wave(0.25), 56, (RED, GOLD, RED), 26), body, beak,
                     eye(54, -30, 15, 18, EMERALD, HAPPY, LEAF),
                     place(feathered_wing(beat, 108, EMERALD, SKY), 12, 10)])


def firecrest(beat):
    streamers = [cord(curve([(-40, 36), (-72, 44 + drop + 7 * beat.wave(0.3)),
                             (-104, 40 + drop * 2 + 12 * beat.wave(0.5))]),
                      WINE, 4, 3)
                 + trim(oval(-106, 40 + drop * 2 + 12 * beat.wave(0.5), 14, 10), GOLD)
                 for drop in (0, 16)]
    body = plump(blob("-54,34 -16,2 6,-42 44,-58 76,-36 76,10 50,54 -4,62"), RED, fill(oval(50, 40, 30, 38), "#ffb070"),
                 outline=5)
    beak = trim(polygon("70,-34 122,-18 72,-6", 4), GOLD, line("M70,-19H122", INK, 2.5))
    return beat.bob([streamers, feet(beat, (8, 58), (30, 56)),
                     plumes(40, -46, -122 + 9 * beat.wave(0.25), 72, (RED, ORANGE, GOLD, ORANGE), 22, 20), body, beak,
                     eye(48, -24, 15, 18, WOOD, HAPPY, RED, -1),
                     place(feathered_wing(beat, 104, WINE, ORANGE), 12, 10)])


def owl_body():
    shape = symmetric("0,-58 26,-60! 56,-78! 54,-44 58,-4 46,46 0,68")
    breast = (fill(oval(2, 44, 34, 34), MARBLE)
              + line([f"M{x},{y}q6,8 12,0" for x, y in ((-20, 28), (-4, 26), (12, 28), (-12, 42), (4, 42))], TAWNY, 3))
    discs = fill([oval(-21, -20, 29), oval(27, -20, 29)], "#f7dfae")
    return group(plump(shape, TAWNY, breast, discs), [eye(x, -20, 19, 20, ORANGE, Mood(), TAWNY) for x in (-20, 27)],
                 trim(blob("4,-10 13,-4 4,16! -5,-4"), GOLD))


def owl(beat):
    wings = mirrored(place(feathered_wing(beat, 84, TAWNY, "#ecc88c", sweep=36, rest=2), -38, 4))
    return beat.bob([wings, plumes(0, 50, 90, 44, (UMBER,) * 3, 30), feet(beat, (-16, 60), (22, 60), scale=0.8),
                     owl_body()],
                    8)


def perched_owl():
    """On an olive branch, for the menu."""
    leaves = [trim(leaf(x, y, 40, angle, 15), LEAF)
              for x, y, angle in ((84, 62, -60), (88, 62, 20), (-84, 70, -130), (-80, 70, 150))]
    wing = plump(blob("-58,-34 -82,0 -70,54! -48,10"), UMBER, depth=5)
    toes = cord([f"M{x},56v14" for x in (-30, -20, -10, 14, 24, 34)], ORANGE, 7, 3)
    return place([leaves, cord(curve("-92,70 0,72 92,62"), OLIVE, 13, 4), place(owl_body(), 0, -20, 1.25),
                  mirrored(wing), toes],
                 scale=0.92)


def eagle(beat):
    def slim(shape, colour, *details):
        return plump(shape, colour, *details, depth=6, outline=3.4)

    hood = blob("26,-8! 48,-34 78,-42 100,-28 98,0 78,18 66,38! 58,24! 44,34! 42,18! 24,18! 32,6!")
    beak = blob("92,-26! 114,-22 123,-6 118,10! 110,0 88,0!")
    return beat.bob([place(feathered_wing(beat, 104, shadow(UMBER), shadow(UMBER), 7, 38, 40), 36, -4),
                     plumes(-44, 32, 166 + 7 * beat.wave(0.3), 70, (MARBLE, WHITE, MARBLE, WHITE), 14, 20),
                     feet(beat, (-6, 52), (16, 52), scale=0.9),
                     slim(blob("-58,32 -14,2 44,-12 70,14 42,48 -6,56"), UMBER), slim(hood, WHITE),
                     slim(beak, GOLD, line("M90,-7Q104,-8 114,-2", INK, 2)),
                     place(eye(0, 0, 15, 16, GOLD, BOLD, WHITE), 79, -19, 0.62),
                     outlined(tube("66,-33 80,-29 93,-22", (3, 5, 2)), INK, 0.5),
                     place(feathered_wing(beat, 128, UMBER, TAWNY, 7, 52, 6), 18, 10)],
                    5)


def soaring_eagle():
    """With its wings at their highest, for the menu."""
    return place(eagle(Beat(0.04)), 0, 4)
