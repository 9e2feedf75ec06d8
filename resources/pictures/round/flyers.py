"""What flies through a round: the balloon, rocks and meteors of the sheet, and the ufo."""

from kit.outputs import picture
from kit.palette import AEGEAN, GOLD, INK, LEAF, MARBLE, ORANGE, PINK, RED, SAND, SKY, TURQUOISE, WHITE, WOOD, shadow
from kit.shapes import blob, box, curve, oval, polar, polygon, polyline, star, symmetric, tube
from kit.svg import cel, clip, cord, fill, glow, group, line, masked, meander, outlined, place

GRANITE = "#a08f86"
UFO_FRAMES = 5


def balloon():
    """About its body's origin, 265 by 423."""
    def gore(share):
        profile = ((76, -183), (126, -86), (106, -4), (58, 66))
        return symmetric([(0, -207), *((x * share, y) for x, y in profile), (32 * share, 104, True), (0, 104, True)])

    envelope = gore(1)
    stripes = [outlined(gore(share), colour, 1.2, shadow(RED, 2))
               for share, colour in ((0.8, MARBLE), (0.5, RED), (0.17, MARBLE))]
    belt = outlined(box(-135, -82, 270, 44), AEGEAN, 2.5) + meander(-130, -71, 260, 22, GOLD)
    swags = [outlined(f"M{x},-36a18,17 0 0 0 36,0Z", GOLD, 2) for x in range(-126, 126, 36)]
    night_side = masked(fill(envelope, WHITE) + place(fill(envelope, "#000"), -26, -16),
                        fill(envelope, "#5a1c48", opacity=0.28))
    shine = fill(tube("-100,-108 -84,-152 -48,-182", (6, 15, 6)), WHITE, opacity=0.6)
    weave = line([f"M-44,{y}H44" for y in (174, 185, 196)] + [f"M{x},160L{x * 0.8},206" for x in (-24, -8, 8, 24)],
                 shadow(WOOD, 1.6), 2)
    sandbags = [cel(blob(f"{x},166! {x + 9},184 {x},193 {x - 9},184"), SAND, depth=3, outline=2) for x in (-42, 42)]
    return group(cord("M-30,104L-35,158M30,104L35,158M-11,108L-13,158M11,108L13,158", SAND, 2, 1.5),
                 glow(0, 134, 30, GOLD),
                 cel(blob("1,116! 10,138 0,150 -10,138"), ORANGE, fill(oval(0, 142, 4, 7), GOLD), depth=2, outline=2),
                 outlined(envelope, RED, 3.5), clip(envelope, stripes, swags, belt, night_side, shine),
                 cel(box(-37, 98, 74, 14, 6), GOLD, depth=3),
                 cel(polygon("-39,160 39,160 32,206 -32,206", 9), WOOD, weave),
                 cel(box(-44, 152, 88, 13, 6), SAND, depth=3), sandbags)


def rock():
    """A boulder from the sea bed that fills a circle of radius 60."""
    shape = polygon([polar(0, 0, radius, 36 * i + 8)
                     for i, radius in enumerate((58, 56, 59, 55, 59, 57, 58, 55, 59, 57))],
                    9)
    facets = (fill(polygon("-50,-18 -28,-44 6,-50 14,-24 -18,-6"), "#c4b5a8")
              + fill(polygon("22,8 60,-8 50,44 4,60 -2,34"), shadow(GRANITE, 0.7)))
    moss = fill(blob("-60,6 -40,10 -32,26 -14,32 -14,60 -60,50"), LEAF)
    starfish = cel(star(22, -14, 19, 9, angle=-70, radius=5), ORANGE, fill(oval(22, -14, 2.5), MARBLE), depth=2,
                   outline=2)
    cracks = line(polyline("-2,34 6,20 -4,6") + polyline("6,20 22,18"), shadow(GRANITE, 2.6), 2.5)
    return cel(shape, GRANITE, facets, moss, cracks, starfish, depth=8)


def thrown_rock():
    """The rock with the spray that it trails, for the task list; 112 by 171 about its centre."""
    spray = [cel(tube([(x, 10), (x * 0.8, end)], (width, 0)), SKY, depth=3, outline=2)
             for x, end, width in ((-30, 62, 22), (30, 66, 22), (0, 82, 28))]
    return group(spray, place(rock(), 0, -28, 0.88))


def meteor():
    """A glowing cinder that fills a circle of radius 24."""
    shape = polygon([polar(0, 0, 21 + i % 2 * 1.5, 40 * i) for i in range(9)], 4)
    veins = "M-20,-4L-7,-2L0,-11L-2,-22M-7,-2L-3,9L-11,19M-3,9L10,6L21,10M10,6L11,-6L0,-11M11,-6L19,-13"
    return cel(shape, "#6b3a30", line(veins, RED, 6), line(veins, GOLD, 2.4), depth=4, outline=2)


def ufo(frame):
    """Pale, because the game tints it; its ring of lamps moves on by one place in a cycle of frames."""
    phase = frame / UFO_FRAMES
    pilot = group(line("M148,36l-7,-13M172,36l7,-13", INK, 2.5),
                  outlined([oval(141, 22, 3), oval(179, 22, 3)], PINK, 1.6),
                  cel([oval(160, 52, 25, 19), oval(160, 78, 15)], LEAF, depth=4, outline=2.5),
                  [outlined(oval(x, 49, 7, 8), WHITE, 1.5) + fill(oval(x + 2, 50, 3.5, 4.5), INK) for x in (151, 170)],
                  line("M153,62q8,6 16,0", INK, 2.2))
    dome = blob("100,76! 112,30 160,7 208,30 220,76! 160,88")
    lamps = []
    for i in range(7):
        x, y = polar(0, 0, 1, 180 * (i + phase) / 7)
        lamps.append(outlined(oval(160 + 146 * x, 93 + 23 * y, 3 + 6 * abs(y), 7), GOLD, 2)
                     + fill(oval(158 + 146 * x, 91 + 23 * y, 2.5), WHITE))
    hull = symmetric("160,58 236,65 296,82 314,98 286,118 160,134", 160)
    rim = fill(blob("0,84! 60,98 160,105 260,98 320,84! 320,140! 0,140!"), "#7f8fb0")
    return group(cel(oval(160, 130, 62, 22), TURQUOISE, glow(160, 142, 46, WHITE, 0.7 + 0.3 * (frame % 2))),
                 cel(hull, "#eef2f6", rim, lamps, line(curve("0,84 60,98 160,105 260,98 320,84"), INK, 2.5),
                     fill(tube("40,84 66,76 92,72", (2, 6, 3)), WHITE), outline=3.5),
                 outlined(dome, "#c9f1fb"), clip(dome, pilot, fill(tube("114,58 122,36 138,22", (3, 8, 3)), WHITE)),
                 cord(curve("99,76 160,87 221,76"), GOLD, 5, 2.5))


def outputs():
    for frame in range(UFO_FRAMES):
        yield picture(f"ufoframe{frame + 1}.png", 320, 160, ufo, frame)
