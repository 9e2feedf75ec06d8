"""The mortals and the huntress: the young hero, Artemis, the amazon and Herkules."""

from kit.palette import (AEGEAN, BRONZE, EMERALD, GOLD, INK, LEAF, LEATHER, MARBLE, ORANGE, RED, SAND, SKIN, STEEL,
                         WHITE, WINE, WOOD, highlight, shadow)
from kit.shapes import blob, box, curve, leaf, oval, polar, polygon, scallop, spiral, star, tube
from kit.svg import cord, fill, group, line, meander, outlined, place
from pictures.characters.anatomy import Arm, Character, belt, booted_leg, creases, neck, part, sandalled_leg, trim
from pictures.characters.faces import BOLD, HAPPY, SLY, brows, eye, human_face, mouth
from pictures.round.pickups import rope_coil

CHESTNUT = "#8a4520"
GINGER = "#ee6a24"
RAVEN = "#3d3050"
OLIVE_SKIN = "#c98450"
TANNED = "#f2a870"
LION = "#f2b43c"
MANE = "#c4621e"

TUNIC = blob("-56,-76 -22,-84! 4,-66 30,-84! 58,-72 58,-30 50,18! 66,52 75,86! 4,93 -73,86! -64,52 -50,18! -60,-30")
DRESS = blob("-52,-76 -20,-84! 4,-64 28,-84! 52,-74 58,-32 40,12! 62,48 74,86! 4,93 -72,86! -60,48 -40,12! -52,-30")
BRAWN = blob("-68,-70 -30,-88 34,-88 70,-68 73,-22 54,24 52,70 -52,70 -54,24 -73,-22")


def hero_head(mood=HAPPY):
    hair = blob("-50,52! -72,28 -80,-4 -77,-24! -93,-34! -80,-46 -66,-50! -79,-72! -58,-74 -42,-70! -44,-90! -18,-87 "
                "2,-76! 14,-91! 36,-84 48,-71! 70,-74 90,-70! 84,-52 72,-36! 20,-34 -26,-16! -34,22! -44,12! -64,16")
    band = blob("-80,-14! -30,-42 24,-54 76,-48! 79,-29! 24,-35 -28,-23 -78,6!")
    ribbons = [trim(leaf(-76, -2, length, angle, 15), RED) for length, angle in ((60, 104), (48, 84))]
    forelock = trim(blob("8,-62! 44,-66 62,-50 58,-24! 46,-40! 32,-26! 26,-44"), CHESTNUT)
    return group(human_face(mood, SKIN, "#2f8fd8", shadow(CHESTNUT, 2)),
                 part(hair, CHESTNUT, creases(CHESTNUT, "-42,-70 -30,-62 -22,-52", "2,-76 8,-70 10,-62")), ribbons,
                 trim(band, RED), forelock)


def hero_torso():
    hem = outlined(box(-80, 62, 160, 40), AEGEAN, 3) + meander(-78, 68, 156, 15, WHITE)
    sash = trim(blob("-58,-72! -34,-84! 10,-36 54,0! 46,22! -14,-14"), RED,
                creases(RED, "-36,-62 -4,-26 30,0", width=3))
    return group(neck(SKIN),
                 part(TUNIC, WHITE, creases(WHITE, "-26,30 -36,60", "34,30 44,60", "4,34 4,60"), hem, depth=12), sash,
                 belt(20, 52))


def crescent(radius):
    """A moon that opens upwards and to the right."""
    r = radius
    return f"M0,{-r}A{r},{r} 0 1 0 {r},0A{r * 0.78},{r * 0.78} 0 1 1 0,{-r}Z"


def artemis_head(mood=SLY):
    ponytail = blob("-30,-62 -48,-88 -80,-80 -93,-36 -84,14 -92,64! -72,54! -66,80! -50,40 -50,-20")
    hair = blob("-42,40! -60,4 -52,-46 -8,-72 46,-68 82,-36 89,10! 70,-16 46,-36! 16,-20 -22,-10! -30,30!")
    freckles = fill([oval(x, y, 2.2) for x, y in ((-18, 44), (-8, 48), (-16, 53), (66, 44), (72, 49))], shadow(GINGER))
    return group(part(ponytail, GINGER, creases(GINGER, "-64,-68 -78,-30 -72,30")),
                 place([human_face(mood, SKIN, EMERALD, shadow(GINGER, 2), freckles, lashes=True),
                        part(hair, GINGER, creases(GINGER, "36,-48 0,-38 -36,-24")),
                        cord(curve("-46,-44 0,-58 62,-54"), EMERALD, 8, 3.5),
                        place(trim(crescent(21), MARBLE), 36, -70, angle=-36)], 5, 3, 0.97))


def artemis_torso():
    hem = [outlined(leaf(x, 50, 44, 90 - x * 0.3, 24), LEAF, 3) for x in (-54, 56, -28, 30, 1)]
    return group(neck(SKIN), part(DRESS, EMERALD, hem, depth=12), cord(curve("38,-78 6,-30 -38,6"), LEATHER, 13, 3.5),
                 belt(16, 44, LEATHER, MARBLE))


def bow():
    return group(cord("M-34,-168V168", MARBLE, 3, 2.5),
                 part(tube("-36,-178 -26,-150 14,-90 0,0 14,90 -26,150 -36,178", (10, 12, 18, 20, 18, 12, 10)), WOOD,
                      depth=5))


def amazon_head(mood=BOLD):
    braid = [trim(oval(x, y, radius, radius * 0.85), RAVEN) for x, y, radius in
             ((-76, 76, 13), (-76, 56, 17), (-70, 34, 20), (-60, 10, 24))]
    plume = scallop("-50,-10 -84,-6 -87,-38 -68,-66 -36,-82 0,-84 34,-82 52,-66 10,-40", 0.8)
    helmet = blob("-50,30! -56,-10 -30,-50 20,-58 66,-40 88,-10! 58,-14! 38,-2! 20,-14! -14,-8! -20,44! -34,52")
    paint = line("M-14,46h22M-10,56h14M60,44h16", WHITE, 5)
    return group(braid, part(plume, RED, creases(RED, "-44,-30 -74,-44", "-26,-46 -46,-72", "0,-54 -6,-80", width=3.5)),
                 place(human_face(mood, OLIVE_SKIN, "#7a4a18", RAVEN, paint, lashes=True), 8, 12, 0.9),
                 part(helmet, GOLD, line(spiral(-34, -4, 13, 1.3), shadow(GOLD, 2), 3.5),
                      creases(GOLD, "-16,-22 24,-30 74,-26", width=3), depth=8), trim(oval(38, -26, 8, 10), RED))


def amazon_torso():
    spots = fill([oval(x, y, 7, 5, x) for x, y in ((-44, 66), (-20, 48), (-14, 78), (16, 60), (44, 48), (48, 76))],
                 LEATHER)
    skirt = blob("-42,16! 42,16! 62,50 72,84! 44,78! 26,93! 0,80! -26,93! -44,78! -70,84! -60,50")
    cuirass = blob("-54,-70 -26,-80! 4,-58 32,-80! 54,-68 60,-32 40,20! -40,20! -54,-28")
    return group(neck(OLIVE_SKIN), part(skirt, LION, spots),
                 part(cuirass, WINE, cord(curve("-56,-54 -20,-46 4,-30! 30,-48 60,-52"), GOLD, 8, 3)),
                 belt(18, 44, GOLD, RED))


def spear():
    return group(cord("M0,-190V250", WOOD, 13, 5.5),
                 part(leaf(0, -184, 112, -90, 48), STEEL, line("M0,-190V-270", WHITE, 4)),
                 trim(box(-14, -194, 28, 24, 7), RED))


def herkules_head(mood=BOLD):
    mane = polygon([polar(0, 0, 80 if i % 2 else 97, i * 360 / 26) for i in range(26)], 7)
    beard = scallop("-42,26 -18,50 26,46 60,44 76,28 76,60 50,82 12,85 -26,70", 0.7)
    hood = blob("-62,20! -62,-30 -28,-66 28,-70 70,-42 82,4! 58,-18 14,-20 -34,-10")
    fangs = [outlined(tube([(x, -20), (x, -8), (x + 1, 6)], (14, 11, 0)), WHITE, 3) for x in (-24, 68)]
    lion = group(line("M-14,-50q10,8 20,0M48,-52q8,7 15,0", INK, 4.5), fill(oval(28, -30, 26, 13), MARBLE),
                 outlined(polygon("15,-48 41,-48 28,-33", 4), INK, 1.5), line("M28,-36V-20", INK, 3.5))
    return group(part(mane, MANE), [trim(oval(x, -66, 17), LION, fill(oval(x, -66, 8), MANE)) for x in (-42, 58)],
                 part(oval(16, 22, 60, 58), TANNED), trim(beard, RAVEN), eye(2, 18, 14, 16, "#7a4a18", mood, TANNED),
                 eye(46, 18, 12.5, 15, "#7a4a18", mood, TANNED), brows(2, 47, -2, mood, RAVEN, 10), mouth(24, 57, mood),
                 trim(oval(28, 38, 14, 11), shadow(TANNED, 0.4)), fangs, part(hood, LION, lion, depth=6))


def herkules_torso():
    muscle = creases(TANNED, "-46,-22 -20,-10 8,-24! 34,-10 60,-24", "8,-24 8,22", "-12,6 28,6")
    pelt = blob("-54,30! 54,30! 68,60 70,88! 44,78! 28,93! 4,80! -22,93! -40,78! -68,88! -66,60")
    paws = [trim([tube([(8 + side * 48, -80), (8, -54), (8 - side * 22, -36)], (22, 20, 22))], LION)
            for side in (-1, 1)]
    return group(part(BRAWN, TANNED, muscle, depth=12), part(pelt, LION), paws, belt(32, 58))


def club():
    knots = [trim(oval(x, y, 11), highlight(WOOD)) for x, y in ((-24, -150), (44, -112), (40, -196))]
    return group(knots, part(tube("0,40 2,-50 10,-130 12,-186", (24, 34, 62, 66)), WOOD,
                             creases(WOOD, "0,-70 2,-120", "22,-140 24,-184", "-4,-160 -2,-196")))


def lasso():
    return place(rope_coil(SAND), 0, 62, 0.72)


HERO = Character("regular", hero_head, hero_torso,
                 Arm(SKIN, cuff=LEATHER, sleeve=part(blob("-93,0 -78,-25 -42,-27! -42,27! -78,25"), WHITE,
                                                     fill(box(-52, -30, 12, 60), AEGEAN), depth=7)),
                 lambda: sandalled_leg(SKIN), prop=lasso)
ARTEMIS = Character("artemis", artemis_head, artemis_torso, Arm(SKIN, 36, 30, cuff=EMERALD),
                    lambda: booted_leg(SKIN, WOOD, MARBLE), prop=bow)
AMAZON = Character("amazon", amazon_head, amazon_torso,
                   Arm(OLIVE_SKIN, 44, 32, cuff=GOLD,
                       sleeve=trim(blob("-94,0 -80,-26 -50,-27 -40,0 -50,27 -80,26"), GOLD,
                                   fill(star(-67, 0, 15, 6, 8), ORANGE), depth=7)),
                   lambda: sandalled_leg(OLIVE_SKIN, greave=GOLD), prop=spear, giant=True)
HERKULES = Character("herkules", herkules_head, herkules_torso, Arm(TANNED, 66, 40, cuff=BRONZE),
                     lambda: sandalled_leg(TANNED, thigh=56, calf=42), prop=club)
