"""The pieces of columns and arches, drawn in sheet pixels about their body's origin."""

from kit.palette import AEGEAN, EMERALD, GOLD, INK, LEAF, MARBLE, OLIVE, TERRACOTTA, WHITE, mix, shadow
from kit.shapes import blob, box, curve, leaf, oval, polar, polygon, polyline, spiral, star, symmetric
from kit.svg import cel, clip, cord, fill, group, line, meander, mirrored, outlined, place

GROOVE = "#d9c096"
CRACK = "#8f6f4c"
DRUM_HALF_HEIGHT = 65.6  # 2.4 m: drums stand this close, so their outlines meet.


def block(shape, colour=MARBLE, *details, depth=4):
    """A dressed stone."""
    return cel(shape, colour, *details, depth=depth, outline=2.5, light=WHITE if colour == MARBLE else None)


def crack(points):
    """A hairline fracture with a lit lower lip."""
    return place(line(polyline(points), WHITE, 2), 1.2, 1.2) + line(polyline(points), CRACK, 2)


def shaft(shape, top, bottom, *details):
    """Fluted marble, shaded as a cylinder."""
    flutes = [fill(box(x - width / 2, top - 9, width, bottom - top + 18), GROOVE)
              + fill(box(x - width / 2, top - 9, width * 0.36, bottom - top + 18), shadow(GROOVE, 0.8))
              for x, width in ((-42, 5), (-28, 9), (-9.5, 11), (10.5, 11), (29, 9), (43, 5))]
    sunny = fill(box(-37, top, 20, bottom - top), WHITE, opacity=0.45)
    shaded = fill([box(19, top, 40, bottom - top), box(37, top, 20, bottom - top)], "#9a6a4a", fill_opacity=0.17)
    lip = fill(box(-60, top, 120, 3.5), WHITE, opacity=0.8) + fill(box(-60, bottom - 4, 120, 4), CRACK, opacity=0.25)
    return outlined(shape, MARBLE, 2.5) + clip(shape, flutes, details, sunny, shaded, lip)


def ivy(points, leaves):
    """A creeper along some points, with a leaf at each (x, y, angle)."""
    blade = symmetric("0,-19! 6,-12 10,-4 6,2 0,0!")
    foliage = [place(cel(blade, (LEAF, EMERALD)[i % 2], line("M0,0V-11", shadow(EMERALD), 1), depth=2, outline=1.6),
                     x, y, angle=angle) for i, (x, y, angle) in enumerate(leaves)]
    return group(cord(curve(points), OLIVE, 2.5, 1.3), foliage)


def plain_drum():
    edge = DRUM_HALF_HEIGHT - 1
    return shaft(box(-49.5, -edge, 99, 2 * edge, 4), -edge, edge, crack("50,22 38,27 33,38 24,41"))


def chipped_drum():
    edge = DRUM_HALF_HEIGHT - 1
    shape = polygon(f"-49.5,{-edge} 36,{-edge} 41,-54 49.5,-49 49.5,{edge} -40,{edge} -49.5,54 -49.5,14 -43,6 "
                    "-49.5,-4", 3)
    return shaft(shape, -edge, edge, crack("-43,6 -26,1 -17,13 -2,9 8,22"), crack("-17,13 -19,27"),
                 crack("41,-54 29,-44 30,-33"))


def overgrown_drum():
    leaves = ((-38, 44, -20), (-24, 36, 160), (-14, 26, -35), (2, 12, 140), (8, 2, -50), (20, -16, 110),
              (22, -30, -60), (31, -42, 25))
    return plain_drum() + ivy("-49,50 -22,34 6,6 22,-26 31,-42", leaves)


def _neck(top):
    edge = DRUM_HALF_HEIGHT - 1
    return shaft(box(-49.5, top, 99, edge - top, 4), top, edge, fill(box(-50, top, 100, 18), CRACK, opacity=0.3))


def doric_capital():
    cushion = symmetric("0,-42! 62,-42! 62,-31 51,-14! 0,-14!")
    return group(_neck(-14), block(box(-52, -16, 104, 12, 5), TERRACOTTA, depth=3), block(cushion, depth=7),
                 block(box(-66, -65, 132, 26, 3), AEGEAN, meander(-62, -58.5, 124, 13, MARBLE), depth=3))


def ionic_capital():
    volute = block(oval(46, -29, 23), MARBLE, line(spiral(46, -29, 19, 1.9, -100), TERRACOTTA, 3.5))
    eggs = [outlined(oval(x, -24, 5.5, 8), GOLD, 1.5) for x in (-15, 0, 15)]
    return group(_neck(-14), block(box(-51, -38, 102, 30, 6), AEGEAN), eggs,
                 block(box(-48, -52, 96, 16), MARBLE, line("M-48,-47H48", TERRACOTTA, 3.5), depth=3), mirrored(volute),
                 block(box(-62, -65, 124, 12, 4), depth=3))


def leafy_capital():
    def acanthus(x, y, angle, size, colour):
        blade = symmetric("0,-36 9,-32 8,-25! 13,-21 10,-13! 13,-8 9,2! 0,2!")
        return place(cel(blade, colour, line("M0,0V-27", shadow(colour, 1.6), 1.6), depth=3, outline=2), x, y, size,
                     angle)

    bell = symmetric("0,-52! 60,-52! 51,-28 48,8! 0,8!")
    curl = block(oval(55, -42, 12), GOLD, line(spiral(55, -42, 9, 1.3, -120), INK, 1.8), depth=2)
    return group(_neck(6), block(bell, TERRACOTTA), mirrored(curl),
                 [acanthus(x, -10, x * 0.45, 1, EMERALD) for x in (-38, 38, -13, 13)],
                 [acanthus(x, 8, x * 0.5, 0.85, LEAF) for x in (-42, 42, -22, 22, 0)],
                 block(box(-53, 6, 106, 10, 5), GOLD, depth=3), block(box(-66, -65, 132, 13, 4), depth=3))


def column_foot():
    """The shaft runs on well above the body: the first drum of an arch stands 1.2 m higher than that of a column."""
    weed = fill(blob("-75,40! -52,31 -36,44 -14,34 8,46 34,33 56,42 75,34! 75,130! -75,130!"), mix(OLIVE, EMERALD),
                opacity=0.55)
    return group(shaft(box(-49.5, -117, 99, 90), -117, -27), block(box(-56, -38, 112, 16, 8)),
                 block(box(-53, -20, 106, 9), TERRACOTTA, depth=2), block(box(-63, -11, 126, 20, 10), depth=6),
                 block(box(-68, 11, 136, 106, 4), MARBLE, weed, line("M-68,62H68M-12,11V62M26,62V117", CRACK, 2),
                       depth=7))


def arch():
    """A flat-topped gateway: the character starts the round standing on its right-hand corner."""
    spring, opening, ring = 84, 110, 152
    wall = f"M-250,-100H250V139H{opening}V{spring}A{opening},{opening} 0 0 0 {-opening},{spring}V139H-250Z"
    courses = line("M-250,-8H250M-250,34H250M-205,-8V34M205,-8V34M-222,34V76M222,34V76M-178,34V76M178,34V76"
                   "M-150,-50V-8M150,-50V-8M-226,-50V-8M226,-50V-8M-180,96V139M180,96V139", GROOVE, 2.5)
    eaves_shade = fill(box(-250, -52, 500, 12), CRACK, opacity=0.28)
    voussoirs = [block(polygon([polar(0, spring, radius, 180 + 180 * (i + step) / 11)
                                for radius, step in ((opening, 0), (ring, 0), (ring + 1, 0.5), (ring, 1), (opening, 1),
                                                     (opening, 0.5))]), TERRACOTTA if i % 2 else MARBLE)
                 for i in range(11)]
    keystone = block(polygon("-27,-74 27,-74 18,-20 -18,-20", 4), GOLD, fill(star(0, -48, 15, 6, 8), TERRACOTTA))
    wreath = [outlined(leaf(*polar(188, 2, 24, angle), 17, angle + sense * 75), LEAF, 1.4)
              for sense in (1, -1) for angle in range(90 + sense * 130, 90, -sense * 26)]
    medallion = group(block(oval(188, 0, 16), GOLD, line(spiral(188, 0, 10), TERRACOTTA, 2), depth=3), wreath)
    dentils = [fill(box(x, -100, 11, 9), GROOVE) for x in range(-246, 246, 20)]
    frieze = block(box(-254, -88, 508, 34), AEGEAN, meander(-250, -80, 500, 18, MARBLE))
    impost = block(box(opening - 3, 76, 259 - opening + 3, 20, 4))
    footing = block(box(opening - 3, 127, 259 - opening + 3, 13, 4))
    return group(block(wall, MARBLE, courses, eaves_shade, crack("250,44 232,50 226,62 212,64"), depth=8),
                 frieze, voussoirs, keystone, mirrored(medallion + impost + footing),
                 block(box(-256, -102, 512, 13), MARBLE, dentils, depth=2), block(box(-263, -117, 526, 15, 4)),
                 ivy("-258,-104 -238,-84 -244,-50 -232,-18",
                     ((-252, -98, 70), (-238, -84, 120), (-242, -66, -130), (-244, -48, 130), (-239, -30, -140),
                      (-232, -18, 165))))
