"""The six gliders, 480 by 320, flying to the right. The character hangs from the bar at the bottom."""

from kit.outputs import picture
from kit.palette import (AEGEAN, BRONZE, EMERALD, GOLD, INK, LEAF, MARBLE, OLIVE, ORANGE, RED, SAND, STEEL, TERRACOTTA,
                         VIOLET, WHITE, WINE, WOOD, highlight, shadow)
from kit.shapes import blob, box, curve, leaf, oval, polygon, star, tube
from kit.svg import cel, cord, fill, group, line, outlined, place


def sail(shape, colour, *details):
    return cel(shape, colour, *details, depth=10, outline=6)


def trapeze(level, colour):
    """The game slides bigger gliders backwards, so the bar moves forwards to stay over the character."""
    x = 240 + 15 * level
    width = 11 - level
    return cord(polygon(f"{x + 4},108 {x - 66},300 {x + 66},300", 22), colour, width, 5 - level * 0.3)


def giant_leaf():
    blade = blob("470,112! 400,52 280,26 150,42 76,80! 122,92! 56,112 22,160! 130,176 196,172! 220,146! 236,170! "
                 "370,156")
    ribs = [curve(f"{x},{y} {x - 34},{y - 32} {x - 84},{y - 52}")
            + curve(f"{x},{y} {x - 30},{y + 34} {x - 70},{y + 58}")
            for x, y in ((400, 102), (330, 96), (260, 98), (190, 108))]
    return group(trapeze(0, OLIVE), sail(blade, LEAF, line(ribs, shadow(LEAF, 1.6), 5)),
                 cord(curve("466,112 330,96 190,108 40,152"), highlight(LEAF), 7, 3))


def delta(level, spar, colour, *paintwork):
    """A hang glider seen from above and beside: two halves of cloth on three spars."""
    far = blob("462,96! 310,36 130,14! 164,56 140,104!")
    near = blob("462,96! 290,84 140,104! 104,152 20,190! 250,168")
    return group(trapeze(level, spar), sail(far, colour, paintwork, fill(far, INK, opacity=0.14)),
                 sail(near, colour, paintwork),
                 cord([curve("130,14 310,36 462,96"), curve("20,190 250,168 462,96"), curve("112,108 290,84 462,96")],
                      spar, 8, 4.5),
                 cel(oval(460, 96, 13), GOLD, depth=4, outline=5))


def patched_cloth():
    def patch(x, y, angle, colour):
        stitches = line(box(-21, -13, 42, 26), INK, 2.5, stroke_dasharray="4 7")
        return place(outlined(box(-27, -19, 54, 38, 4), colour, 3) + stitches, x, y, angle=angle)

    return delta(1, WOOD, SAND, patch(176, 140, -14, TERRACOTTA), patch(290, 122, 8, AEGEAN), patch(222, 56, 12, OLIVE))


def striped_sail():
    stripes = [outlined(polygon(f"{x},0 {x + 44},0 {x + 70},96 {x - 6},200 {x - 50},200 {x + 26},96"), AEGEAN, 0)
               for x in (124, 216, 308)]
    return delta(2, RED, WHITE, stripes, outlined(polygon("400,0 480,0 480,200 350,200 424,96"), GOLD, 0))


def feathered_wing(colours, bone):
    """A wing swept back from its root at the origin. `colours` go from the long feathers to the short."""
    spine = [(-36 * i, -10 * i + 0.55 * i * i) for i in range(8)]
    rows = [[cel(leaf(x, y, (84 + 10 * i) * share, 128 + 6.5 * i, 30 * share + 8), colour, depth=6, outline=4)
             for i, (x, y) in reversed(list(enumerate(spine)))] for colour, share in zip(colours, (1.1, 0.74, 0.44))]
    return group(rows,
                 cel(tube([spine[0], spine[2], spine[5], spine[7]], (26, 24, 18, 10)), bone, depth=5, outline=4.5))


def wax_wings():
    wing = feathered_wing((WHITE, MARBLE, SAND), WOOD)
    return group(trapeze(3, WOOD), place(wing, 416, 84, (0.8, 0.7), 5), place(wing, 424, 108, 0.96, -12),
                 cel(oval(432, 100, 26), BRONZE, fill(star(432, 100, 18, 8, 8), GOLD), outline=5))


def dragon_wings():
    skin = "M0,0L-120,-52L-400,-22Q-320,6 -336,62Q-262,30 -226,94Q-172,46 -116,92Q-76,36 0,30Z"
    fingers = [curve("-120,-50 -240,-14 -336,62"), curve("-120,-50 -186,10 -226,94"), curve("-120,-50 -126,20 -116,92")]
    wing = group(sail(skin, VIOLET), cord(fingers, WINE, 6, 3.5),
                 outlined(tube("-122,-52 -106,-68 -84,-72", (16, 11, 0)), MARBLE, 4),
                 cord(curve("0,6 -120,-52! -260,-48 -400,-22"), WINE, 13, 4.5))
    head = group(outlined(tube("-8,-14 -26,-34 -48,-38", (15, 10, 0)), MARBLE, 4),
                 cel(blob("-28,0 -10,-24 18,-18 46,-8 46,14 14,22 -16,22"), EMERALD, line("M44,7Q18,14 6,6", INK, 3.5),
                     outline=5),
                 outlined(oval(6, -8, 7), GOLD, 2.5), fill(oval(8, -8, 2.5, 5), INK))
    return group(trapeze(4, STEEL), place(wing, 404, 82, (0.74, 0.62), 7), place(wing, 412, 108, (0.98, 0.86), -9),
                 place(head, 422, 104))


def phoenix():
    wing = feathered_wing((RED, ORANGE, GOLD), GOLD)
    head = group([outlined(leaf(-4, -12, 52, angle, 16), RED, 4) for angle in (-165, -135, -105)],
                 outlined(blob("16,-10! 40,-4 48,18! 34,10 14,12!"), MARBLE, 4),
                 cel(oval(0, 0, 27, 24), GOLD, outline=5), outlined(oval(8, -4, 7), WHITE, 2.5),
                 fill(oval(10, -4, 3.6), INK), line("M-2,-15L19,-9", INK, 4))
    return group(trapeze(5, GOLD), place(wing, 410, 84, (0.8, 0.7), 5), place(wing, 416, 108, 0.96, -12),
                 place(head, 424, 98))


GLIDERS = (giant_leaf, patched_cloth, striped_sail, wax_wings, dragon_wings, phoenix)


def outputs():
    for number, glider in enumerate(GLIDERS, 1):
        yield picture(f"glider{number}.png", 480, 320, glider)
