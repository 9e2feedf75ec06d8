"""Level 2: jungle cliffs and waterfalls in the mist."""

import math
from random import Random

from kit.palette import WHITE
from kit.shapes import blob, box, curve, leaf, oval, polyline, tube
from kit.svg import clip, fill, group, line, linear, place
from pictures.levels.air import NIGHT, band, billow, cloud_bank, cumulus, faded, hazed, starfield, wisp
from pictures.levels.buildings import colossus, column, rotunda, ruin, temple
from pictures.levels.land import Tones, bluff, boulder, towards
from pictures.levels.layers import SHORE_WIDTH, WIDTH, Level, Row, at_both_ends, level_pictures, tiled
from pictures.levels.plants import fern, flowering, foliage, grass, palm, thicket, tree, vine
from pictures.levels.water import SWELL, ripples, wave

MIST = "#96d6bc"
BRIGHT_MIST = "#dcf4d4"
ROCK = Tones("#4c7878", "#6c9a8c", "#94b89c")
WET_ROCK = Tones("#3c6468", "#4c7a78", "#5e8c84")
MOSS = Tones("#33885a", "#58b058", "#9ad668")
CANOPY = Tones("#1f7860", "#32a068", "#6cc874")
UNDERGROWTH = Tones("#155c54", "#1f7c5e", "#3c9e68")
OLD_MARBLE = Tones("#7c9c90", "#b4c8ac", "#dce6c4")
BARK = "#5c5c48"
FALL = "#a4e8ec"

# Where WaterFall.cpp pours its water in either variant: the middle and the width, as shares of the tile's width.
FALLS = (((0.158, 0.032), (0.242, 0.06), (0.428, 0.04), (0.518, 0.074), (0.601, 0.029)), ((0.515, 0.22),))
FALL_HEIGHT = 388


def karst(rng, x, width, height, stone, lean=0.0):
    """A tower of limestone on y = 0: it swells and pinches as the rain has worn it, and ends in a rounded head."""
    steps = 7
    swell, phase = rng.uniform(0.12, 0.26), rng.uniform(0, 6.3)

    def side(sign):
        for i in range(steps + 1):
            rise = i / steps
            bulge = swell * math.sin(phase + 5 * rise + sign) + 0.3 * (1 - rise) ** 4
            reach = width / 2 * (1 + bulge) * (1 - 0.3 * rise ** 3)
            yield x + lean * height * rise ** 2 + sign * reach, -height * rise

    left, right = list(side(-1)), list(side(1))
    (x0, top), (x1, _) = left[-1], right[-1]
    crown = [((x0 + x1) / 2 + lean * width * 0.4, top - width * 0.16)]
    shape = blob([(left[0][0], 10, True)] + left[1:] + crown + right[:0:-1] + [(right[0][0], 10, True)])
    seams = [curve([(x + lean * height * (i / steps) ** 2 + share * width * 0.5 + rng.uniform(-3, 3),
                     -height * i / steps) for i in range(1, steps)])
             for share in (rng.uniform(-0.5, -0.2), rng.uniform(0.05, 0.4))]
    return clip(shape, fill(shape, stone.mid), place(fill(shape, stone.light), -width * 0.28, -6),
                place(fill(shape, stone.dark), width * 0.62, 0), line(seams, stone.dark, 3, opacity=0.6))


def wooded_peak(rng, x, height, stone, woods):
    """A cluster of limestone towers with forest on their heads and shoulders."""
    side = rng.choice((-1, 1))
    towers = ((-side * 0.32, 0.3, 0.52), (side * 0.3, 0.24, 0.72), (0, 0.34, 1))
    parts = []
    for offset, width, rise in towers:
        lean = rng.uniform(-0.05, 0.05)
        top = x + offset * height + lean * rise * height
        parts += [karst(rng, x + offset * height, width * height, rise * height, stone, lean),
                  thicket(rng, top - width * height * 0.42, top + width * height * 0.42, -rise * height - 4,
                          height * 0.07, woods)]
    return group(parts)


def heavens():
    rng = Random(2)

    def ridge(count, low, high, distance):
        stone = towards(Tones("#48989c", "#5caca4", "#78c0ac"), BRIGHT_MIST, distance)
        woods = towards(Tones("#409c8c", "#58b494", "#84cca0"), BRIGHT_MIST, distance)
        for i in range(count):
            x, height = WIDTH * (i + rng.uniform(-0.2, 0.2)) / count, rng.uniform(low, high)
            yield place(wooded_peak(rng, x, height, stone, woods), 0, 60)

    clouds = ((200, -420, 220), (760, -520, 260), (470, -700, 170), (980, -800, 150))
    wisps = ((520, -340, 260), (940, -370, 200), (120, -620, 240), (300, -930, 300), (760, -1040, 260))
    return group(band((-1960, NIGHT), (-1840, NIGHT), (-1500, "#10385c"), (-1150, "#14708c"), (-760, "#34b0b4"),
                      (-400, "#8cdcc4"), (-160, "#eef6c0"), (0, BRIGHT_MIST), (900, BRIGHT_MIST)),
                 starfield(rng, -1910, -1000, ("#22c890", "#2f9ad6")),
                 tiled(wisp(*spot, WHITE, 0.35) for spot in wisps),
                 tiled(cumulus(rng, *spot, "#fbffe8", "#b0e4d0") for spot in clouds),
                 faded({-120: 1, 30: 0}, tiled(ridge(5, 230, 350, 0.6))),
                 faded({-40: 1, 60: 0}, tiled(ridge(4, 140, 250, 0.22))),
                 cloud_bank(rng, -16, 26, 16, "#f0fadc", "#cceed0", 60), band((20, MIST, 0), (110, MIST), (900, MIST)))


def cascade(rng, x, width, height):
    """A sheet of water that lands on y = 0."""
    sheet = box(x - width / 2, -height, width, height, 7)
    streaks = [oval(x + rng.uniform(-0.45, 0.45) * width, -rng.uniform(0, height), 1.6, rng.uniform(14, 44))
               for _ in range(round(width * height / 600) + 3)]
    return clip(sheet, fill(sheet, linear("#58c8cc", (0.12, FALL), (0.6, "#84d8e4"), "#d8f8f4")),
                fill(box(x + width / 2 - 4, -height, 4, height), "#58b4c4", opacity=0.6),
                fill(streaks, WHITE, opacity=0.7))


def pinnacles():
    rng = Random(6)

    def pinnacle(x, width, height, crown=None):
        return group(bluff(rng, x, width, height, ROCK, MOSS, flare=0.08),
                     crown or thicket(rng, x - width / 2, x + width / 2, -height - 8, 20, CANOPY))

    planks = curve("196,-246 262,-222 330,-226")
    bridge = group(line(planks, BARK, 4), place(line(planks, BARK, 1.4), 0, -13),
                   line(planks, BARK, 13, stroke_dasharray="1.5 11", stroke_linecap="butt",
                        transform="translate(0 -6)"))
    land = tiled(bridge, pinnacle(150, 110, 254, place(temple(OLD_MARBLE), 150, -258, 0.46)), pinnacle(84, 70, 160),
                 pinnacle(366, 84, 232), pinnacle(420, 60, 130), pinnacle(760, 130, 310), cascade(rng, 750, 22, 304),
                 pinnacle(680, 70, 190), pinnacle(846, 80, 216, place(rotunda(OLD_MARBLE, MOSS), 846, -220, 0.45)),
                 thicket(rng, 0, WIDTH, -16, 36, CANOPY), thicket(rng, 0, WIDTH, 24, 42, CANOPY))
    return faded({0: 1, 64: 0}, hazed(MIST, {-330: 0.34, 0: 0.66}, land))


def lost_giant():
    rng = Random(9)
    palms = (palm(x, -20, height, lean, CANOPY, BARK)
             for x, height, lean in ((70, 150, -20), (120, 110, 24), (560, 140, 22), (850, 120, -16)))
    land = tiled(tree(rng, 690, -10, 230, CANOPY, BARK), palms, place(colossus(OLD_MARBLE), 340, -26, 1.0, 7),
                 thicket(rng, 320, 420, -208, 18, MOSS),
                 (vine(x, -204, length, MOSS) for x, length in ((374, 90), (412, 130))),
                 place(column(110, OLD_MARBLE, True), 210, -16, 1.2, -9),
                 place(column(90, OLD_MARBLE), 950, -16, 1.2, 5), thicket(rng, 0, WIDTH, -22, 38, MOSS),
                 thicket(rng, 0, WIDTH, 16, 46, CANOPY))
    return faded({6: 1, 62: 0}, hazed(MIST, {-240: 0.14, 0: 0.38}, land))


def parrot():
    return group(fill(tube("-2,-6 -8,16 -10,38", (10, 8, 0)), "#48a0d0"),
                 fill(tube("3,-28 1,-14 -2,-4", (15, 17, 11)), "#e87860"), fill(leaf(-1, -24, 28, 104, 10), "#f0c860"),
                 fill(blob("8,-33! 16,-29 14,-21! 9,-25!"), "#f4e8c4"), fill(oval(5, -30, 1.6), "#3c4448"))


def waterfall_cliff(rng, variant):
    """The cliff that the game's waterfalls run down."""
    columns = (((130, 130), (400, 130), (270, 190)), ((270, 130), (450, 130), (360, 150)))[variant]
    left, right = ((66, 466), (204, 516))[variant]
    buttresses = (((56, 56, 270), (236, 76, 402), (486, 76, 300), (530, 70, 170)),
                  ((236, 84, 404), (488, 84, 410), (170, 80, 250), (548, 70, 220), (110, 70, 130)))[variant]
    crown = (place(ruin(OLD_MARBLE), 270, -410, 0.8), place(temple(OLD_MARBLE), 362, -414, 0.85))[variant]
    return [palm(right - 30, -390, 120, 22, CANOPY, BARK), tree(rng, left + 26, -390, 124, CANOPY, BARK),
            thicket(rng, left + 10, right - 10, -404, 34, CANOPY), crown,
            (bluff(rng, x, width, FALL_HEIGHT, WET_ROCK, MOSS, flare=0.03) for x, width in columns),
            (bluff(rng, *size, ROCK, MOSS, flare=0.06) for size in buttresses),
            (cascade(rng, x * SHORE_WIDTH, width * SHORE_WIDTH, FALL_HEIGHT) for x, width in FALLS[variant]),
            (vine(x + side * width * 0.24, 8 - height, rng.uniform(0.25, 0.5) * height, MOSS)
             for x, width, height in buttresses for side in (-1, 1)),
            (fern(x, -height - 2, 44, MOSS) for x, _, height in buttresses)]


def river_bank(rng, variant):
    """The pool at y = 0 and what lies below it."""
    joint = Random(3)
    spray = [(x * SHORE_WIDTH + rng.uniform(-0.7, 0.7) * width * SHORE_WIDTH, rng.uniform(-10, 8), rng.uniform(7, 15))
             for x, width in FALLS[variant] for _ in range(round(width * 170) + 2)]
    return [fill(box(-9, -6, SHORE_WIDTH + 18, 440), UNDERGROWTH.dark), fill(box(60, -10, 580, 60), "#58ccc8"),
            ripples(rng, 6, 36, 22, WHITE, 0.6, 18, 120, 540), billow(spray, WHITE, FALL),
            (place(bluff(rng, x, 130, 250, ROCK, MOSS, flare=0.04), 0, 300 + rng.uniform(-4, 16))
             for x in (120, 570, 240, 460, 350)),
            place(cascade(rng, 300 + 90 * variant, 70, 276), 0, 310),
            at_both_ends(palm(-20, 0, 190, 30, CANOPY, BARK), thicket(joint, -110, 110, -14, 48, CANOPY),
                         thicket(joint, -100, 100, 56, 52, CANOPY), thicket(joint, -90, 90, 130, 54, UNDERGROWTH),
                         fern(0, 180, 110, MOSS), thicket(joint, -100, 100, 230, 56, CANOPY)),
            fern(170, 56, 70, CANOPY), flowering(rng, 520, 44, 32, CANOPY, "#f890a8", "#ffe890"),
            place(parrot(), 230 + 240 * variant, 44, 1.1), (fern(x, 260, 100, CANOPY) for x in (190, 500)),
            thicket(rng, 100, 600, 290, 46, UNDERGROWTH)]


def falls(variant):
    rng = Random(30 + variant)
    return hazed(MIST, {-400: 0.03, -20: 0.2, 60: 0.05}, waterfall_cliff(rng, variant), river_bank(rng, variant))


def riverside():
    rng = Random(7)
    return tiled([fern(x, 30, 116, UNDERGROWTH), boulder(rng, x + 70, 44, 54, WET_ROCK),
                  grass(rng, x + 120, 40, 100, CANOPY), foliage(rng, x + 62, 0, 26, 10, MOSS)]
                 for x in (170, 660))


def river_wave():
    eddies = [polyline("20,100 70,100"), polyline("150,132 220,132"), polyline("84,160 120,160")]
    return wave(SWELL, "#d8fae8", Tones("#0e6c74", "#1c9c94", "#4cd0b0"), line(eddies, "#7ce4c4", 4, opacity=0.4),
                fill([leaf(100, 62, 30, -6, 9), leaf(206, 70, 20, 190, 6)], MOSS.light), rim=6)


LEVEL = Level(2, sky=Row(heavens, 50, 0.1, 6), backdrop=Row(heavens, 18, 0.1, 6), far=Row(pinnacles, 14.8, 0.2, 1.6),
              near=Row(lost_giant, 13, 0.3, 7), shore=Row(falls, 10.5, 0.6, 7.36), bushes=riverside, wave=river_wave,
              card_height=26, card_shifts=(-130, -730, -704), icon_view=(130, 60, 470))


def outputs():
    return level_pictures(LEVEL)
