"""The swordfish. The ragdoll knows it as a torso with two arms: the right one is its head and the left one its tail."""

from kit.outputs import picture
from kit.palette import GOLD, ORANGE, SKY, WHITE
from kit.shapes import blob, leaf, oval, tube
from kit.svg import clip, fill, group, line, outlined, place
from pictures.characters.anatomy import blush, creases, part, piece, trim
from pictures.characters.faces import HAPPY, THROAT, TONGUE, eye
from pictures.characters.poses import PORTRAIT_SIZE

BACK = "#2fb4dc"
BELLY = "#e4f8f4"


def head():
    bill = part(tube("-4,-2 40,-4 97,-8", (26, 14, 0)), "#bfe6f4", depth=4)
    skull = blob("-93,-16 -76,-32 -40,-32 -6,-21 14,-8 10,10 -16,28 -60,33 -93,18")
    smile = outlined(blob("-40,13! -14,12 12,4! -2,20 -22,24"), THROAT, 3) + fill(oval(-19, 20, 9, 3.5), TONGUE)
    return group(bill, part(skull, BACK, fill(oval(-30, 38, 76, 28), BELLY), blush(-58, 16, 11), smile, depth=5),
                 eye(-34, -13, 19, 20, ORANGE, HAPPY, BACK))


def torso():
    body = blob("-75,-60 -44,-68 10,-72 56,-72 75,-58 75,-10 50,18 4,24 -44,4 -74,-22")
    sail = blob("-62,-56! -66,-82! -44,-78! -38,-91! -16,-85! -4,-95! 14,-88! 30,-95! 56,-64!")
    scales = line([f"M{x},{y}q-14,11 0,22" for x, y in ((-44, -56), (-20, -62), (-20, -38), (4, -52), (28, -62))],
                  WHITE, 3, opacity=0.6)
    fins = [part(blob(points), ORANGE, depth=6)
            for points in ("16,10! 46,10! 38,50 4,84! 12,44", "-38,-4! -10,14! -30,42 -62,52! -46,26")]
    pectoral = trim(blob("50,-26! 24,-30 -8,-18! 2,-6! -4,8! 30,0"), GOLD,
                    creases(GOLD, "42,-22 8,-14", "40,-18 12,0", width=2.5))
    return group(part(sail, ORANGE, depth=5), fins, part(body, BACK, fill(oval(30, 22, 96, 42), BELLY), scales),
                 pectoral)


def tail():
    fin = blob("6,-8! -40,-30 -93,-34! -62,-16 -50,0! -62,16 -93,34! -40,30 6,10!")
    stem = blob("94,4 84,-14 40,-14 -8,-10 -16,0 -8,11 40,19 84,28")
    return group(part(fin, ORANGE, creases(ORANGE, "-14,-8 -56,-22", "-14,8 -56,22", width=3), depth=6),
                 part(stem, BACK, fill(oval(70, 36, 90, 22), BELLY), depth=6))


def portrait():
    """Leaping out of a wave. Seen this close it is drawn in one piece, with its joints left out."""
    sail = blob("-84,-44! -104,-104! -66,-100! -62,-138! -26,-122! -8,-158! 18,-130! 50,-150! 60,-70!")
    trunk = blob("150,-14 112,-68 40,-90 -46,-66 -106,-4 -128,62! -104,70! -66,44 10,66 96,54 138,24")
    scales = line([f"M{x},{y}q-17,14 0,28" for x, y in ((-66, -26), (-40, -46), (-40, -16), (-12, -62), (-12, -32))],
                  WHITE, 4, opacity=0.6)
    smile = blob("68,14! 108,14 150,-2! 126,32 94,40")
    face = group(outlined(smile, THROAT, 4), clip(smile, fill(oval(102, 40, 22, 13), TONGUE)), blush(50, 10, 16),
                 creases(BACK, "22,-56 12,-24 20,6"))
    fin = blob("0,-8! -30,-56 -84,-78! -58,-36 -52,0! -58,36 -84,78! -30,56 0,8!")
    fish = group(part(sail, ORANGE, creases(ORANGE, "-46,-66 -60,-126", "-6,-84 -8,-146", "30,-90 46,-140")),
                 place(part(fin, ORANGE, creases(ORANGE, "-14,-12 -52,-54", "-14,12 -52,54")), -116, 54, 0.95, -70),
                 part(blob("20,50! 64,50! 52,88 14,112! 22,80"), ORANGE),
                 part(tube("130,-20 180,-34 246,-58", (38, 22, 0)), "#bfe6f4", depth=6),
                 part(trunk, BACK, fill(blob("-140,110! -70,26 10,22 90,8 160,-10! 160,110!"), BELLY), scales, face,
                      depth=14),
                 part(blob("18,22! -14,16 -56,36! -38,48! -44,70! -2,56"), GOLD),
                 eye(76, -34, 29, 33, ORANGE, HAPPY, BACK))
    wave = blob("-160,208! -128,176 -92,146 -52,150! -68,166 -50,182 -4,166 32,146 70,152! 54,168 76,188 138,208! "
                "-10,222")
    drops = [part(leaf(x, y, 40, angle, 24), SKY, depth=4)
             for x, y, angle in ((-150, 166, -135), (84, 132, -60), (108, 164, -25))]
    return group(place(fish, -18, -36, 0.92, -28), drops,
                 part(wave, SKY, line("M-124,188Q-98,154 -72,156M-22,186Q24,152 50,157", WHITE, 7)))


def outputs():
    prefix = "characters/character_fisu"
    # Lists of players show the top left 93 by 50 pixels of the head's picture as its face.
    yield piece(f"{prefix}_arm.png", "arm", head, pixels_per_unit=0.625)
    yield piece(f"{prefix}_arm_left.png", "arm", tail, pixels_per_unit=0.8)
    yield piece(f"{prefix}_torso.png", "torso", torso)
    yield picture(f"{prefix}_big.png", *PORTRAIT_SIZE, portrait, view=(-212, -226, 424, 524))
