"""The three statues that stand on arches, drawn in sheet pixels about their body's origin."""

from kit.palette import AEGEAN, GOLD, INK, MARBLE, TERRACOTTA, WHITE
from kit.shapes import blob, box, curve, leaf, oval, polygon, scallop, star, tube
from kit.svg import cel, cord, fill, group, line, meander, place
from pictures.round.masonry import block

CARRARA = "#eef0f2"
WEATHERED = "#b9c1d6"
FOLD = "#a3abc4"


def carved(shape, *details, depth=5):
    """White statuary marble."""
    return cel(shape, CARRARA, *details, depth=depth, outline=2.5, dark="#bcc3d8", light=WHITE)


def folds(*curves):
    return line([curve(points) for points in curves], FOLD, 2.2)


def plinth():
    return group(block(box(-68, 104, 136, 20), TERRACOTTA, meander(-65, 109, 130, 10, MARBLE), depth=2),
                 block(box(-76, 123, 152, 7, 3), depth=2), block(box(-74, 97, 148, 8, 3), depth=2))


def bearded_head(eyes):
    """A philosopher's head, about 60 pixels across, facing right."""
    curls = scallop("-22,12 -29,-4 -25,-20 -12,-30 5,-31 20,-24 8,-19 -6,-16 -13,-4", 0.58)
    beard = scallop("-17,6 -6,15 10,13 26,11 25,26 13,37 -3,35 -15,23", 0.62)
    wreath = [block(leaf(x, y, 13, angle, 6), GOLD, depth=1.5)
              for x, y, angle in ((-4, -21, -30), (-13, -17, -60), (-15, -14, -14), (-22, -7, -66))]
    hair = [cel(shape, WEATHERED, detail, depth=3, outline=2.5)
            for shape, detail in ((beard, line("M6,22q6,-3 12,0", INK, 2.2)), (curls, None))]
    return group(carved(oval(2, 0, 25, 25), depth=3), hair, wreath, line(eyes, INK, 2.2),
                 line("M12,-1L17,7L11,9", INK, 2))


def atlas():
    heavens = cel(oval(0, -70, 58), AEGEAN,
                  [fill(star(x, y, size, size * 0.45), GOLD) for x, y, size in
                   ((-26, -100, 8), (8, -112, 5), (30, -42, 7), (-42, -76, 4), (0, -44, 4), (26, -102, 4))],
                  cord(curve("-60,-48 -4,-64 58,-92"), GOLD, 9, 2), depth=10, outline=2.5)
    chest = blob("-32,2 0,-6 32,2 27,34 20,60 -20,60 -27,34")
    arms = [tube([(side * 24, 12), (side * 58, 4), (side * 54, -34)], (25, 21, 15)) for side in (-1, 1)]
    return group(plinth(), heavens, carved([tube("-8,60 -30,84", (27, 22)), tube("-30,86 -62,87", (19, 14))]),
                 carved([tube("8,60 44,54", (27, 23)), tube("45,55 42,86", (22, 15)), tube("40,89 58,90", (14, 10))]),
                 carved([chest, *arms, oval(-53, -38, 10), oval(53, -38, 10)], folds("-20,30 -9,35 0,30! 9,35 20,30")),
                 carved(blob("-24,48! 24,46! 24,64 2,78! -24,68"), folds("-16,54 0,64 16,54"), depth=3),
                 place(bearded_head("M-4,-5l7,3l-7,3M23,-5l-6,3l6,2"), -2, -6, 0.92, 8))


def thinker():
    seat = polygon("-62,97 -58,44 -40,26 6,30 16,97", 8)
    return group(plinth(), block(seat, "#cbbfae", line("M-44,56l14,10l-4,16", "#8f7f70", 2), depth=8),
                 carved([tube("-10,16 48,14", (32, 26)), tube("49,16 46,84", (25, 16)), tube("44,89 64,90", (14, 10))]),
                 carved(tube("-28,18 -32,-20 -10,-52", (46, 52, 48)), depth=8),
                 carved([tube("-26,24 26,30", (36, 27)), tube("27,32 16,84", (26, 16)), tube("14,89 36,90", (14, 10))]),
                 carved(blob("-54,2! -26,6 -2,2! 4,24 -4,48! -30,46 -54,34"),
                        folds("-44,12 -34,30 -14,38", "-24,12 -8,26")),
                 place(bearded_head("M-4,-2q4,4 8,0M16,-2q4,4 7,0M-5,-9l9,2"), 14, -86, 1.3, 10),
                 carved([tube("-12,-42 26,4", (27, 19)), tube("27,4 38,-30", (19, 15)), oval(38, -36, 12, 11)],
                        folds("38,-44 39,-37", "44,-42 45,-36")))


def athena():
    spear = cord("M58,96V-100", GOLD, 4, 2.2) + block(leaf(58, -96, 33, -90, 15), GOLD, depth=2)
    gown = blob("-20,-34! 20,-34! 22,4 32,52 40,96! -40,96! -30,50 -22,4")
    crest = blob("22,-108! 12,-125 -16,-127 -42,-108 -50,-74 -42,-50! -32,-80 -14,-100")
    helmet = blob("-28,-48! -30,-78 -16,-100 10,-102 28,-86 33,-76! 2,-78 -12,-70! -14,-50!")
    face = line("M-2,-63q4,4 8,0M16,-63q4,4 7,0M6,-48q6,4 11,-1M13,-60l2,6", INK, 2.1)
    shield = block(oval(-42, 24, 34, 40), GOLD, cel(oval(-42, 24, 24, 30), AEGEAN, depth=-3, outline=1.8),
                   fill(star(-42, 24, 20, 7, 8), MARBLE))
    return group(plinth(), spear,
                 carved([tube("14,-24 38,-4", (18, 15)), tube("38,-4 56,-22", (15, 12)), oval(58, -24, 9)]),
                 carved(gown, folds("-8,10 -14,56 -20,96", "3,10 4,96", "13,10 19,56 25,96", "-14,-30 0,-16 14,-30"),
                        cord("M-24,2q24,8 48,0", GOLD, 5, 1.8), depth=8),
                 carved(scallop("-28,-56 -8,-56 -12,-28 -30,-24")), carved(oval(2, -62, 25, 26), face),
                 block(crest, TERRACOTTA,
                       line("M4,-104l4,-20M-10,-102l-6,-22M-22,-94l-14,-16M-30,-82l-18,-6", INK, 1.4)),
                 block(helmet, GOLD), shield)
