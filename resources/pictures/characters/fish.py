"""The fish. The ragdoll knows it as a torso with two arms: the right one is its head and the left one its tail."""

from kit.outputs import picture
from kit.palette import GOLD, INK, ORANGE, PINK, SKY, TURQUOISE, WHITE, shadow
from kit.shapes import blob, curve, oval
from kit.svg import fill, group, line, outlined, place
from pictures.characters.anatomy import blush, creases, part, trim
from pictures.characters.faces import HAPPY, THROAT, eye
from pictures.characters.poses import PORTRAIT_SIZE

BACK = "#2fb4dc"
BELLY = "#e4f8f4"


def head():
    skull = [blob("-94,-18 -70,-33 -10,-30 40,-18 72,-8 72,20 20,32 -60,34 -94,20"), oval(0, -10, 28, 24)]
    lips = group(outlined(oval(72, 6, 14, 12), THROAT, 3), trim(oval(74, -7, 20, 9, -12), PINK), trim(oval(71, 20, 18, 9, 12), PINK))
    return group(part(skull, BACK, fill(oval(-10, 40, 100, 26), BELLY), blush(-34, 12), depth=6), line(curve("22,14 38,16 58,8"), INK, 4),
                 lips, eye(2, -9, 22, 21, ORANGE, HAPPY, BACK))


def torso():
    dorsal = blob("-56,-62! -60,-90! -34,-84! -22,-95! 0,-86! 16,-95! 46,-68!")
    body = blob("-76,-62 -44,-72 10,-76 56,-76 76,-58 76,-10 54,34 4,50 -44,24 -74,-24")
    scales = line([f"M{x},{y}q-14,11 0,22" for x, y in ((-44, -58), (-20, -66), (-20, -42), (4, -56), (28, -66), (28, -42))], WHITE, 3,
                  opacity=0.6)
    fins = [part(blob(points), ORANGE, depth=6) for points in ("26,30! 50,30! 52,64 30,90! 22,60", "-24,24! 6,40! -8,74 -40,92! -36,56")]
    pectoral = trim(blob("44,-14! 16,-20 -16,-8! -6,4! -12,18! 22,12"), GOLD, creases(GOLD, "36,-10 0,-4", "34,-6 4,10", width=2.5))
    return group(part(dorsal, ORANGE, depth=5), fins, part(body, BACK, fill(oval(30, 38, 80, 50), BELLY), scales), pectoral)


def tail():
    fin = blob("6,-8! -40,-30 -93,-34! -72,-14 -64,0! -72,14 -93,34! -40,30 6,10!")
    stem = blob("94,0 84,-20 40,-16 -8,-11 -16,0 -8,12 40,22 84,28")
    return group(part(fin, ORANGE, creases(ORANGE, "-14,-8 -62,-22", "-18,0 -50,0", "-14,8 -62,22", width=3), depth=6),
                 part(stem, BACK, line("M60,-10q-12,10 0,20M34,-8q-10,8 0,17", WHITE, 3, opacity=0.6), depth=6))


def portrait():
    """Leaping out of a wave, with its head and tail drawn in."""
    splash = [part(blob(points), SKY, depth=8) for points in
              ("-50,190! -110,160 -140,104 -112,96 -76,140", "-10,190! 40,150 92,124 106,150 56,172")]
    bubbles = [outlined(oval(x, y, radius), SKY, 4, shadow(TURQUOISE, 2)) + fill(oval(x - radius / 3, y - radius / 3, radius / 4), WHITE)
               for x, y, radius in ((60, -176, 18), (18, -150, 11), (26, -204, 8))]
    fish = group(place(tail(), -136, -40, (0.8, 1.5), -24), place(head(), 116, -26, (1.1, 1.45)), place(torso(), 0, 0, 1.15))
    return group(splash, bubbles, place(fish, 4, 24, 0.96, -38))


def outputs():
    prefix, limb = "characters/character_fisu", (-100, -40, 200, 80)
    # Lists of players show the top left 93 by 50 pixels of the head's picture as its face.
    yield picture(f"{prefix}_arm.png", 93, 50, head, view=limb)
    yield picture(f"{prefix}_arm_left.png", 160, 64, tail, view=limb)
    yield picture(f"{prefix}_torso.png", 123, 150, torso, view=(-82, -100, 164, 200))
    yield picture(f"{prefix}_big.png", *PORTRAIT_SIZE, portrait, view=(-196, -242, 392, 484))
