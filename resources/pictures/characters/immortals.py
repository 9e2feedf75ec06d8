"""Those who do not age: Poseidon, Nyx and the walking statue."""

from dataclasses import replace

from kit.palette import AEGEAN, GOLD, INDIGO, INK, LEAF, PINK, TURQUOISE, VIOLET, WHITE
from kit.shapes import blob, box, curve, leaf, oval, polar, polygon, polyline, scallop, spiral, star, symmetric, tube
from kit.svg import cord, fill, glow, group, line, linear, outlined, place
from pictures.characters.anatomy import Arm, Character, belt, creases, leg_shape, neck, part, sandalled_leg, trim
from pictures.characters.faces import HAPPY, SERENE, SKULL, brows, eye, human_face, mouth
from pictures.characters.heroes import BRAWN, DRESS, TUNIC, crescent

SEA_SKIN = "#f0b488"
FOAM = "#dff6f6"
MOONLIT = "#e6d6fa"
NIGHT = "#433c9c"
STARLIGHT = "#fff2a8"
CARRARA = "#e6e9ee"
VEIN = "#8e97b2"


def poseidon_head(mood=HAPPY):
    locks = scallop("-56,62 -84,40 -84,4 -72,-28 -40,-48 50,-48 78,-24 84,14 60,50", 0.62)
    beard = scallop("-44,10 -22,36 28,34 66,32 82,14 87,46 68,72 38,84 2,84 -30,72 -50,44", 0.66)
    moustache = [trim(tube([(32, 38), (32 + side * 22, 46), (32 + side * 46, 34)], (16, 19, 0)), WHITE)
                 for side in (-1, 1)]
    crown = polygon("-48,-28 -62,-80 -30,-58 -18,-90 8,-60 32,-92 48,-60 78,-82 70,-32 12,-38", 4)
    return group(part(locks, FOAM, line([spiral(-66, 4, 12, 1.2), spiral(-64, 38, 11, 1.2)], TURQUOISE, 3.5)),
                 part(oval(18, 4, 60, 54), SEA_SKIN),
                 part(beard, FOAM, line([spiral(-22, 56, 12, 1.2), spiral(68, 56, 9, 1.2)], TURQUOISE, 3.5), depth=8),
                 eye(6, 6, 15, 18, AEGEAN, mood, SEA_SKIN), eye(52, 6, 13, 17, AEGEAN, mood, SEA_SKIN),
                 mouth(30, 54, mood, 0.85), moustache, trim(oval(33, 28, 13, 11), "#f59c7c"),
                 part(crown, GOLD, outlined(oval(12, -49, 8), TURQUOISE, 3), depth=6), brows(4, 54, -17, mood, INK, 16),
                 brows(4, 54, -17, mood, WHITE, 10))


def poseidon_torso():
    scales = line([f"M{x + 12 * (row % 2)},{34 + 16 * row}q12,20 24,0" for row in range(4) for x in range(-84, 72, 24)],
                  FOAM, 3)
    robe = blob("-54,22! 54,22! 68,56 74,86! 4,93 -72,86! -66,56")
    sash = blob("-66,-66! -36,-88! 6,-34 58,8! 44,30! -22,-6")
    return group(part(BRAWN, SEA_SKIN, creases(SEA_SKIN, "14,-28 36,-18 60,-30")), part(robe, TURQUOISE, scales),
                 trim(sash, AEGEAN, creases(AEGEAN, "-42,-62 -10,-22 30,8"), depth=8), belt(26, 56, GOLD, PINK))


def trident():
    fork = ["M-40,-250V-204Q-40,-172 0,-172Q40,-172 40,-204V-250", "M0,-268V250"]
    barbs = [part(polygon([(x - 15, y), (x, y - 38), (x + 15, y)], 3), GOLD, depth=4)
             for x, y in ((-40, -244), (0, -264), (40, -244))]
    return group(cord(fork, GOLD, 13, 5.5), barbs, trim(oval(0, -168, 13), TURQUOISE))


def stars(*places):
    return fill([star(x, y, size, size * 0.36, 4) for x, y, size in places], STARLIGHT)


def nyx_head(mood=SERENE):
    mane = blob("20,-74 70,-58 92,-8 88,46 92,84! 56,78 -30,84 -66,90 -93,70! -80,54 -92,14 -78,-38 -36,-70")
    fringe = blob("-44,66! -62,10 -46,-48 14,-70 66,-52 86,18! 62,-14 34,-42! 6,-18 -30,4")
    return group(part(mane, NIGHT, stars((-74, 30, 10), (-60, 70, 8), (-72, -14, 6))),
                 place(human_face(mood, MOONLIT, VIOLET, INDIGO, lashes=True), 4, 6, 0.94),
                 part(fringe, NIGHT, stars((-34, -22, 11), (-6, -46, 7), (62, -34, 7), (-46, 14, 6))),
                 place(trim(crescent(29), STARLIGHT), 26, -66, angle=-45))


def nyx_torso():
    dusk = fill(box(-80, 10, 160, 90), linear((0, VIOLET, 0), (1, VIOLET, 0.7)))
    return group(neck(MOONLIT),
                 part(DRESS, NIGHT, dusk, stars((-30, 56, 12), (34, 66, 9), (20, -26, 10), (-22, -34, 6))),
                 cord(curve("-24,-80 4,-58 32,-80"), STARLIGHT, 6, 3), belt(12, 42, MOONLIT, STARLIGHT))


def nyx_leg():
    """A panel of the gown, with a slipper peeping out."""
    gown = blob("-28,-84 -6,-94 18,-84 24,0 33,66! 14,76 -8,68 -33,76! -32,0")
    return group(trim(blob("-22,70 4,68 34,84! 10,94 -20,92"), STARLIGHT),
                 part(gown, "#7451c4", stars((-8, -20, 9), (10, 36, 11), (-18, 48, 6))))


def moon_staff():
    return group(glow(0, -210, 66, STARLIGHT, 0.8), cord("M0,-170V250", MOONLIT, 10, 5.5),
                 place(part(crescent(42), STARLIGHT, depth=6), 0, -204, angle=-30),
                 outlined(star(8, -222, 20, 8, 4), WHITE, 3.5))


def fracture(points):
    return line(polyline(points), VEIN, 3.5)


def statue_head(mood=SERENE):
    curls = scallop("-40,30 -70,28 -84,-6 -76,-44 -46,-72 -6,-82 36,-80 70,-62 80,-30 48,-30 14,-32 -20,-20", 0.6)
    coils = line([spiral(x, y, 11, 1.2) for x, y in ((-62, 6), (-54, -46), (-16, -64), (24, -66), (58, -50))], VEIN, 3)
    # A wreath of gilded leaves fans out over the crown, so that the statue's outline is its own even in a round.
    laurel = [trim(leaf(*polar(-8, -8, 56, angle), 29, angle + turn, 13), GOLD, depth=3)
              for angle in range(-62, -200, -23) for turn in (-24, 24)]
    blank = replace(mood, pupil=0.01)
    nose = trim(blob("30,-2! 40,0 56,42! 44,48 32,46!"), CARRARA)
    return group(part(SKULL, CARRARA, fracture("-30,36 -14,50 -20,62 -8,78"), fracture("-14,50 -2,48")),
                 eye(4, 16, 17, 18, WHITE, blank, CARRARA), eye(60, 15, 13, 17, WHITE, blank, CARRARA),
                 brows(4, 60, -10, mood, VEIN), nose, mouth(30, 60, mood, 0.9), part(curls, CARRARA, coils), laurel)


def statue_torso():
    toga = blob("24,-86! 58,-72 60,-30 52,18! 68,52 75,86! 4,93 -73,86! -64,52 -54,6! -4,-26")
    drapes = line([curve(points) for points in ("44,-66 16,-8 -44,26", "50,-22 22,28 -52,58", "52,32 20,66 -26,82")],
                  VEIN, 4)
    moss = fill(scallop("-78,70 -56,62 -38,74 -20,84 -20,104 -80,104"), LEAF)
    return group(neck(CARRARA), part(TUNIC, CARRARA, fracture("-46,-40 -26,-36 -20,-22")),
                 part(toga, WHITE, drapes, moss), trim(oval(42, -70, 12), GOLD))


def statue_leg():
    return group(part(leg_shape(48, 38), CARRARA, fracture("-30,-10 -12,0 -14,16 0,24")),
                 trim(polygon("-34,80 30,80 35,88 32,95 -34,95", 2), "#c4c9d8"))


def urn():
    body = symmetric("0,-150! 30,-150! 18,-128 46,-92 36,-48 12,-28 24,-16! 0,-16!")
    return group(cord(curve("-20,-132 -52,-128 -44,-96") + curve("20,-132 52,-128 44,-96"), CARRARA, 7, 5),
                 part(body, CARRARA, outlined(box(-50, -98, 100, 16), GOLD, 3), fracture("6,-70 -4,-58 4,-44")))


POSEIDON = Character("poseidon", poseidon_head, poseidon_torso, Arm(SEA_SKIN, 54, 38, cuff=GOLD),
                     lambda: sandalled_leg(SEA_SKIN, thigh=50, calf=40, greave=TURQUOISE), prop=trident)
NYX = Character("nyx", nyx_head, nyx_torso,
                Arm(MOONLIT, 34, 28,
                    sleeve=part(blob("-92,0 -76,-21 -10,-24! -4,32! -76,21"), NIGHT, stars((-40, 2, 10)))),
                nyx_leg, prop=moon_staff)
STATUE = Character("statue", statue_head, statue_torso,
                   Arm(CARRARA, 48, 36, markings=fracture("-44,-26 -36,-8 -46,2 -38,22")), statue_leg, prop=urn)
