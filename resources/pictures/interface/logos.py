"""The game's wordmark, which sits on a swing, and the maker's mark."""

from kit.outputs import picture
from kit.palette import INK, LEAF, RED, SKY, TERRACOTTA, WHITE, WOOD
from kit.shapes import blob, box, curve, leaf, oval, polygon, polyline, scallop, symmetric
from kit.svg import cel, clip, cord, element, fill, glow, group, line, linear, meander, mirrored, outlined, place
from pictures.interface.emblems import laurel, rope
from pictures.interface.style import AZURE, CREAM, DEEP, sunburst, twinkle
from pictures.round.coins import coin

# Each letter stands on its origin. Counters wind the other way round, which cuts them out.
LETTER_A = (polygon("-94,0 -27,-226 27,-226 94,0 33,0 24,-38 -24,-38 -33,0", 9) + polygon("0,-156 -16,-84 16,-84", 4))
LETTER_I = polygon("-42,-200 42,-200 42,-172 27,-162 27,-38 42,-28 42,0 -42,0 -42,-28 -27,-38 -27,-162 -42,-172", 7)
LETTER_O = oval(0, -100, 94, 104) + "M-36,-100A36,48 0 0 0 36,-100A36,48 0 0 0 -36,-100Z"
LETTER_R = (blob("-68,-200! 8,-200 64,-172 68,-118 38,-84! 84,0! 22,0! -12,-72! -12,0! -68,0!")
            + blob("-12,-158! -12,-114! 10,-119 18,-137 9,-154"))
WORD = ((LETTER_A, -306, -4), (LETTER_I, -160, -2), (LETTER_O, -14, 0), (LETTER_R, 158, 2), (LETTER_A, 322, 4))
RELIEF = 16


def golden_letter(shape):
    """A bevelled letter with thickness below it."""
    paint = linear("#fff6b8", (0.42, "#ffd23c"), (0.55, "#ffb81f"), "#ff8f1f", start=(0, -215), end=(0, 0),
                   absolute=True)
    side = (place(fill(shape, "#b8501c"), step * 0.35, step) for step in range(0, RELIEF + 1, 2))
    face = clip(shape, fill(shape, "#ee7d16"), clip(shape, fill(shape, paint), shift=(-4, -6)), shift=(4, 5))
    return group((place(line(shape, INK, 20), step * 0.35, step) for step in (0, RELIEF / 2, RELIEF)), side,
                 fill(shape, "#fffbe0"), clip(shape, face))


def wing():
    feathers = ((-30, 150), (-13, 138), (4, 116), (22, 88))
    return group((cel(leaf(8, 4, length, angle, 44), WHITE, depth=6, outline=6) for angle, length in feathers[::-1]))


def wordmark():
    """920 by 600, with the origin in the middle of the seat."""
    seat = box(-430, 6, 860, 62, 18)
    window = symmetric("0,-400! 16,-396! 230,-250 400,20! 0,20!")
    cloud = fill(scallop("-70,20 -44,-12 6,-24 52,-6 76,20", 0.56), WHITE)
    sky = clip(window, fill(window, linear(SKY, (0.4, AZURE), DEEP)), sunburst(0, -150, 330, WHITE, 0.55, 16),
               glow(0, -170, 190, CREAM, 0.8), place(cloud, -150, -248), place(cloud, 150, -262, 0.8, flip=True))
    hanger = place(mirrored(wing()) + place(outlined(oval(0, 0, 56), INK, 5) + coin(), scale=0.74), 0, -404)
    branches = place(mirrored(laurel(1500, 90, 101, 6, 62, outline=5)), 0, -1416)
    letters = (place(golden_letter(shape), x, -8, angle=tilt) for shape, x, tilt in WORD)
    return group(
        sky, mirrored(rope(curve("16,-396 230,-250 400,20"), 17, outline=5.5)), hanger, branches,
        cel(seat, TERRACOTTA, meander(-404, 23, 808, 26, CREAM, 5), depth=7, outline=8), letters,
        twinkle(-330, -196, 26), twinkle(48, -176, 22), twinkle(372, -64, 17),
    )


def plum_boat():
    """A plum under sail."""
    stripes = (fill(box(x, -150, 22, 130), RED) for x in (-55, -11, 33))
    face = group(fill([oval(-20, 34, 6, 8), oval(20, 34, 6, 8)], INK), fill([oval(-22, 31, 2.2), oval(18, 31, 2.2)],
                 WHITE), line(curve("-12,52 0,59 12,52"), INK, 4.5), fill(oval(-40, 4, 14, 7, -35), WHITE, opacity=0.6))
    return group(
        cord(polyline("0,-10 0,-134"), WOOD, 7, 4), cel(leaf(0, -132, 58, -12), LEAF, depth=4, outline=4),
        cel(blob("-52,-116! 0,-120 52,-116! 66,-76 54,-34! 0,-42 -54,-34! -46,-76"), CREAM, stripes, outline=4),
        cel(blob("0,-14! 42,-22 72,22 52,78 0,98 -52,78 -72,22 -42,-22"), "#9246c4", face, depth=10, outline=4.5),
        cel(scallop("-100,100 -62,84 -20,88 22,86 64,84 100,100 50,112 0,114 -50,112", 0.7), SKY, outline=4),
    )


def makers_mark():
    def name(**style):
        return element("text", "Plomvik", font_family="Dosis", font_weight=800, font_size=184, letter_spacing=6,
                       stroke_linejoin="round", **style)

    lettering = group(place(name(stroke=INK, stroke_width=22), 0, 7), name(stroke=INK, stroke_width=22),
                      name(fill=CREAM, stroke=CREAM, stroke_width=3))
    return place(plum_boat(), 116, 166, angle=-6) + place(lettering, 244, 222)


def outputs():
    yield picture("logo.png", 690, 480, wordmark, view=(-460, -500, 920, 640))
    yield picture("vossalogo.png", 960, 344, makers_mark, view=(0, -40, 960, 344))
