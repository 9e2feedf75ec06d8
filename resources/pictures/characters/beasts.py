"""The monsters and the animals that walk: the minotaur, the cyclops, the crocodile and the kitten."""

from kit.palette import (AEGEAN, BRONZE, EMERALD, GOLD, INK, LEATHER, MARBLE, ORANGE, PINK, RED, SAND, SLATE, STEEL,
                         TURQUOISE, VIOLET, WHITE, WOOD, shadow)
from kit.shapes import blob, box, curve, oval, polygon, scallop, tube
from kit.svg import clip, cord, fill, group, line, meander, mirrored, outlined, place
from pictures.characters.anatomy import (HIP, Arm, Character, belt, blush, clawed_leg, creases, leg_shape, part,
                                         sandalled_leg, trim)
from pictures.characters.faces import BOLD, HAPPY, THROAT, TONGUE, brows, eye, mouth
from pictures.characters.heroes import BRAWN

BULL = "#9c5a38"
DARK_FUR = "#54301f"
MUZZLE = "#f2b99a"
OGRE = "#8fa2ec"
SCALES = "#5cb843"
BELLY = "#f6e79c"
TABBY = "#ffa640"
STRIPE = "#dd6a1c"

PAUNCH = blob("-48,-76 4,-93 52,-76 70,-20 75,40 52,84 0,93 -52,84 -73,36 -66,-24")


def fang(x, y, length, width=13):
    """A tooth that points down, or up when its length is negative."""
    return outlined(polygon([(x - width / 2, y), (x + width / 2, y), (x, y + length)], 2), WHITE, 2.8)


def taurus_head(mood=BOLD):
    horn = part(tube("34,-36 70,-42 82,-64 72,-92", (32, 28, 20, 0)), MARBLE, depth=6)
    ear = part(blob("44,-14! 70,-20 93,-4! 72,12 48,8!"), BULL, fill(oval(70, -3, 12, 6), MUZZLE), depth=5)
    skull = blob("-54,-20 -34,-54 8,-62 48,-52 64,-16 66,40 10,80 -50,44")
    nostrils = fill([oval(6, 42, 7, 9, -20), oval(50, 40, 6, 9, 20)], DARK_FUR)
    return group(mirrored(ear + horn), part(skull, BULL),
                 trim(blob("-28,-48 -22,-72! -6,-64! 8,-82! 18,-64! 38,-70! 36,-48 22,-32! 10,-42! -8,-32!"), DARK_FUR),
                 eye(-10, 0, 16, 18, RED, mood, BULL), eye(38, -1, 14, 17, RED, mood, BULL),
                 brows(-10, 39, -21, mood, INK, 11),
                 part(blob("-30,48 -10,22 28,18 66,22 82,50 64,82 22,89 -16,80"), MUZZLE, nostrils, depth=8),
                 mouth(2, 64, mood, 0.72), cord("M18,48A16,17 0 1 0 40,47", GOLD, 6, 3.2))


def taurus_torso():
    chest = fill(blob("-36,-90! 50,-90! 40,-52! 28,-58! 8,-24! -10,-58! -24,-50!"), DARK_FUR)
    kilt = blob("-54,32! 54,32! 68,88! 4,93 -66,88!")
    return group(part(BRAWN, BULL, chest, creases(BULL, "-46,-20 -20,-8 8,-20! 34,-8 60,-22", "8,-20 8,24"), depth=12),
                 part(kilt, RED, meander(-66, 64, 134, 16, GOLD)), belt(32, 58, SLATE, GOLD))


def taurus_leg():
    return group(part(tube([HIP, (0, -30), (-4, 6), (-12, 36), (-4, 66)], (44, 60, 46, 36, 36)), BULL),
                 part(polygon("-26,62 18,62 32,93 -30,93", 7), SLATE, line("M10,76L14,94", INK, 4), depth=6),
                 trim(scallop("-28,52 20,52 20,64 4,68 -12,68 -28,64", 0.7), DARK_FUR))


def taurus_tail():
    return group(part(tube("126,0 60,16 -10,10 -70,-10", (24, 20, 17, 15)), BULL, depth=5),
                 part(blob("-56,-6 -78,-36 -108,-38 -133,-22! -114,-14! -128,8! -92,16"), DARK_FUR))


def double_axe():
    blade = part(blob("6,-196! 36,-204 56,-232! 68,-178 56,-124! 36,-152 6,-160!"), STEEL,
                 line(curve("48,-212 56,-178 48,-144"), WHITE, 5), depth=6)
    return group(cord("M0,-226V110", WOOD, 14, 5.5), mirrored(blade), trim(box(-13, -204, 26, 52, 6), GOLD))


def cyclops_head(mood=HAPPY):
    ears = [part(blob([(side * 60, -4, 1), (side * 92, -16, 1), (side * 84, 16), (side * 64, 30, 1)]), OGRE, depth=5)
            for side in (-1, 1)]
    skull = blob("-62,0 -46,-46 6,-66 56,-46 72,2 82,52 56,85 4,89 -50,82 -72,48")
    warts = fill([oval(-42, -14, 5), oval(-48, 2, 3.5), oval(-34, -30, 3)], shadow(OGRE, 1.4))
    brow = place(trim(tube("-36,6 0,-4 36,6", (11, 16, 11)), DARK_FUR), 16, -42, angle=mood.frown * 0.6)
    return group(ears, part(tube("4,-58 6,-74 16,-92", (30, 21, 0)), MARBLE, depth=5),
                 part(skull, OGRE, warts, blush(-38, 40, 15), blush(68, 36, 11), depth=12),
                 eye(16, -2, 36, 33, ORANGE, mood, OGRE), brow, mouth(16, 48, mood, (1.7, 1.35)),
                 fang(-10, 70, -27, 16), fang(40, 69, -27, 15))


def cyclops_torso():
    fleece = scallop("-58,-72 -30,-80 -12,-48 12,-22 40,-2 68,16 69,48 62,78 32,86 0,87 -32,86 -62,78 "
                     "-68,44 -66,6 -66,-34", 0.68)
    wool = line([f"M{x},{y}q8,10 17,0" for x, y in ((-46, -30), (-20, -4), (-50, 10), (-42, 62), (-4, 66), (34, 60))],
                SAND, 4)
    return group(part(PAUNCH, OGRE, creases(OGRE, "20,-42 40,-32 60,-42")), part(fleece, MARBLE, wool),
                 belt(36, 70, LEATHER, BRONZE))


def lamb():
    """The cyclops is a shepherd."""
    face = group(trim(oval(-20, -6, 13, 7, 30), SLATE), trim(oval(20, -6, 13, 7, -30), SLATE),
                 trim(oval(0, 2, 18, 21), SLATE),
                 [fill(oval(x, 0, 6, 7), WHITE) + fill(oval(x, 1, 3), INK) for x in (-7, 7)],
                 trim(scallop("-14,-14 -6,-24 8,-24 14,-14 0,-11"), WHITE))
    return group(cord("M-16,-44V-20M18,-44V-20", SLATE, 9, 4.5),
                 part(scallop("-42,-64 -34,-92 -6,-104 26,-100 46,-76 38,-48 8,-38 -24,-42"), WHITE),
                 place(face, 26, -86, angle=10))


def spiked_bracer(wrist):
    """Studs of iron on the cyclops's wristband, which stick out of its outline above and below."""
    reach = wrist / 2 + 4
    return group(trim(polygon([(x - 7, side * reach), (x, side * (reach + 11)), (x + 7, side * reach)], 2), STEEL,
                      depth=2)
                 for x in (25, 39) for side in (-1, 1))


def claws(colour):
    """A webbed hand with three pale claws, in place of a fist."""
    nails = [outlined(blob(f"68,{y - 8}! 80,{y - 6} 96,{y + 3}! 80,{y + 7} 68,{y + 8}!"), MARBLE, 2.5)
             for y in (-14, 0, 14)]
    palm = blob("42,0 48,-20 62,-24 72,-18 77,-6 77,8 72,18 62,24 48,20")
    return group(nails, part(palm, colour, line("M62,-7H72M62,7H72", INK, 3), depth=7))


def paw(colour):
    """A soft round paw with its toes in front and a pink pad beneath."""
    toes = scallop("48,-22 68,-25 82,-20 91,-9 92,5 84,18 68,25 48,22", 0.62)
    return part([toes, box(42, -20, 20, 40, 10)], colour, fill(oval(66, 21, 10, 5), PINK),
                line("M84,-7l8,2M84,8l8,-2", INK, 3), depth=7)


def croc_head(mood=HAPPY):
    ridge = [trim(polygon([(x, y), (x + dx, y + dy), (x + 16, y - 24)], 4), EMERALD)
             for x, y, dx, dy in ((-82, 30, -12, -26), (-80, -4, -10, -32))]
    jaw = blob("-76,30 -40,20 30,52 80,50 84,68 56,84 -10,90 -60,76")
    skull = [blob("-80,20 -72,-26 -40,-50 6,-40 34,-18 66,-24 90,-8 91,22 60,33 0,36 -36,28! -50,52"),
             oval(-36, -52, 31, 36), oval(12, -52, 26, 33), oval(68, -18, 17)]
    freckles = fill([oval(24, 2, 4), oval(38, 10, 3), oval(10, 12, 3), oval(64, -20, 4, 6), oval(79, -15, 3.5, 5.5)],
                    shadow(SCALES, 2.4))
    return group(ridge, outlined(blob("-44,20 70,20 70,60 -20,66"), THROAT, 5), fill(oval(14, 58, 36, 13), TONGUE),
                 [fang(x, y, -16) for x, y in ((40, 64), (66, 60))],
                 part(blob("-76,30 -44,22! -16,56 30,64 80,56 82,72 54,86 -10,90 -60,76"), SCALES,
                      clip(jaw, fill(oval(10, 96, 84, 22), BELLY))),
                 [fang(x, y, 18) for x, y in ((-12, 33), (10, 35), (32, 34), (54, 32), (76, 27))],
                 part(skull, SCALES, freckles, blush(-56, 10, 14), depth=8), eye(-34, -52, 20, 24, GOLD, mood, SCALES),
                 eye(14, -52, 17, 22, GOLD, mood, SCALES))


def croc_torso():
    plates = line([curve(f"-30,{y} 22,{y + 8} 76,{y}") for y in range(-46, 80, 26)], shadow(BELLY, 1.6), 3.5)
    collar = blob("-46,-84! 4,-76 50,-84! 56,-60 6,-36 -50,-58")
    return group(part(PAUNCH, SCALES, clip(oval(24, 16, 46, 76), fill(oval(24, 16, 46, 76), BELLY), plates),
                      fill([oval(-48, 20, 7), oval(-40, 46, 5), oval(-56, 42, 4)], EMERALD)),
                 trim(collar, GOLD, line(curve("-52,-72 4,-56 56,-72"), AEGEAN, 10, stroke_dasharray="1 16")))


def croc_tail():
    ridge = [trim(polygon([(x - 20, y + 12), (x - 6, y - 22), (x + 20, y + 12)], 4), EMERALD)
             for x, y in ((88, -26), (48, -21), (8, -11), (-32, -3), (-70, -4))]
    return group(ridge, part(tube("106,2 30,12 -50,20 -104,6 -133,-26", (64, 60, 42, 24, 0)), SCALES,
                             line(curve("130,46 30,46 -50,42 -110,18"), BELLY, 22)))


def ring_buoy():
    return group(cord(oval(0, 46, 46), WHITE, 28, 5.5),
                 line(oval(0, 46, 46), RED, 28, stroke_dasharray="36.1", stroke_linecap="butt"))


def kitten_head(mood=HAPPY):
    def ear(points, inner):
        return part(blob(points), TABBY, fill(blob(inner), PINK), depth=5)

    skull = blob("-78,0 -52,-44 4,-56 58,-44 82,0 93,28! 83,36! 89,52! 56,78 4,89 -50,78 -87,54! -80,38! -92,28!")
    stripes = fill([tube([(x, -60), (x, -42), (x, y)], (15, 11, 0)) for x, y in ((-12, -26), (12, -20), (36, -28))]
                   + [tube([(-92, y), (-74, y), (-56, y + 4)], (13, 10, 0)) for y in (8, 28)], STRIPE)
    purr = (outlined(blob("6,58! 26,58! 23,70 16,74 9,70"), TONGUE, 2.6)
            + line("M16,44V52M-2,52q9,12 18,0q9,12 18,0", INK, 3.5))
    lips = mouth(16, 57, mood, 0.8) if mood.mouth == "gasp" else purr
    bow = group(mirrored(trim(blob("0,0! 22,-15 26,0 22,15"), TURQUOISE)), trim(oval(0, 0, 6.5), TURQUOISE))
    return group(ear("-76,-10! -82,-54 -72,-90! -40,-74 -14,-50!", "-66,-24! -66,-72! -32,-48!"),
                 ear("26,-52! 50,-74 78,-88! 86,-50 78,-8!", "42,-48! 72,-70! 70,-24!"),
                 part(skull, TABBY, stripes, fill(oval(14, 66, 46, 32), "#fff6e6"), blush(-44, 48, 14),
                      blush(68, 46, 11)),
                 eye(-20, 14, 21, 24, EMERALD, mood, TABBY, -1), eye(47, 13, 19, 23, EMERALD, mood, TABBY, 1), lips,
                 outlined(polygon("7,36 25,36 16,47", 3), "#ff6f90", 2.4),
                 line("M-34,58l-26,4M-32,66l-20,10M58,56l22,2M56,64l16,8", INK, 2.2), place(bow, -48, -48, angle=-30))


def kitten_torso():
    stripes = fill([tube([(-80, y), (-56, y + 4), (-34, y + 12)], (18, 14, 0)) for y in (-14, 16, 46)], STRIPE)
    return group(part([PAUNCH, box(-50, -94, 76, 50, 14)], TABBY, fill(oval(18, 24, 42, 58), "#fff6e6"), stripes),
                 cord(curve("-44,-76 4,-60 48,-76"), TURQUOISE, 14, 5),
                 trim(oval(10, -46, 16), GOLD, line("M10,-44V-32", INK, 4)))


def kitten_leg():
    """A plump hind leg that fills its box, so that the small cat does not stand on sticks."""
    sock = fill(oval(0, 84, 48, 38), "#fff6e6")
    return part(leg_shape(64, 50), TABBY, line("M-40,-14H-4M-40,14H-6", STRIPE, 14), sock,
                line("M8,76V90M21,76V90", INK, 4))


def kitten_tail():
    rings = line("M70,-50V50M20,-50V50M-30,-50V50", STRIPE, 20) + fill(oval(-118, -24, 44), "#fff6e6")
    return part(tube("116,0 50,22 -30,22 -84,2 -108,-24", (34, 38, 44, 48, 44)), TABBY, rings)


def yarn():
    winding = creases(VIOLET, "-40,-70 0,-84 34,-70", "-44,-50 0,-64 44,-48", "-20,-16 -4,-40 30,-54",
                      "4,-12 18,-32 42,-38")
    return group(cord(curve("30,-30 48,10 30,50 46,84"), VIOLET, 5, 3.5), part(oval(0, -54, 44), "#b98af0", winding))


TAURUS = Character("taurus", taurus_head, taurus_torso, Arm(BULL, 66, 42, cuff=SLATE), taurus_leg, taurus_tail,
                   double_axe, giant=True)
CYCLOPS = Character("cyclops", cyclops_head, cyclops_torso, Arm(OGRE, 60, 44, cuff=LEATHER, gear=spiked_bracer(44)),
                    lambda: sandalled_leg(OGRE, thigh=58, calf=44), prop=lamb, giant=True)
CROC = Character("croc", croc_head, croc_torso,
                 Arm(SCALES, 48, 38, cuff=GOLD, grip=claws,
                     markings=fill([oval(-56, -6, 6), oval(-36, 4, 5), oval(-20, -6, 4)], EMERALD)),
                 lambda: clawed_leg(SCALES, MARBLE, fill([oval(-14, -20, 6), oval(2, -4, 4)], EMERALD)), croc_tail,
                 ring_buoy)
KITTEN = Character("kisse", kitten_head, kitten_torso,
                   Arm(TABBY, 56, 50, markings=line("M-44,-30V-2M-16,-30V-2M12,-30V-2", STRIPE, 12), hand="#fff6e6",
                       grip=paw),
                   kitten_leg, kitten_tail, yarn)
