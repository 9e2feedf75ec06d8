"""Level 1: the Aegean coast on a bright morning."""

from random import Random

from kit.outputs import picture
from kit.palette import WHITE
from kit.shapes import blob, box, curve, leaf, oval, polygon, star, tube
from kit.svg import clip, fill, group, line, place
from pictures.levels.air import NIGHT, band, cloud_bank, cumulus, hazed, starfield, wisp
from pictures.levels.buildings import column, rotunda, ruin, ship, temple
from pictures.levels.land import Tones, bluff, boulder, hill, peak, towards
from pictures.levels.layers import SHORE_WIDTH, Level, Row, at_both_ends, level_pictures, tiled
from pictures.levels.plants import cypress, flowering, foliage, grass, thicket, tree
from pictures.levels.water import CRESTS, reflected, ripples, surf, wave

HAZE = "#b4e6f4"
SEA = "#27b4d8"
CLOUD_SHADE = "#bfe0f7"
OLYMPUS = Tones("#8fbfe6", "#a0cfee", "#b6def4")
CLIFF = Tones("#a86c5c", "#d0946a", "#eab884")
TURF = Tones("#569c50", "#7fbf52", "#b2dc6c")
OLIVES = Tones("#548a5c", "#7cab66", "#aecb84")
PINES = Tones("#2b7562", "#3f9366", "#66b272")
BANANA = Tones("#4a9c70", "#68ba6a", "#a0d878")
WHITEWASH = Tones("#b4c6e4", "#eaf1fa", WHITE)
BLUE = Tones("#2268b8", "#3490e0", "#8fd0fa")
TIMBER = Tones("#74503e", "#9c6c48", "#c8985e")
MILL_HUB = (570, -345)  # Where LevelDecoration.cpp turns the sails.


def heavens():
    rng = Random(1)
    clouds = ((170, -300, 200), (700, -390, 250), (450, -520, 150), (930, -640, 190), (260, -730, 230),
              (620, -812, 140))
    wisps = ((440, -250, 200), (930, -290, 170), (90, -470, 220), (680, -640, 240), (60, -950, 260), (520, -1040, 300),
             (860, -1130, 220))
    summits = ((130, 330, 96, None), (420, 300, 110, None), (290, 400, 178, WHITE), (800, 340, 84, None),
               (930, 260, 60, None))
    return group(band((-1960, NIGHT), (-1840, NIGHT), (-1500, "#182a74"), (-1150, "#1a55b8"), (-760, "#2388e4"),
                      (-380, "#55bcf6"), (-130, "#a6e4f8"), (0, "#f2f8e0")),
                 starfield(rng, -1910, -1000, ("#4a7cf0", "#8a5ad6")),
                 tiled(wisp(*spot, WHITE, 0.35) for spot in wisps),
                 cloud_bank(rng, -120, 34, 46, "#fffef6", "#d2ecf8", 70),
                 tiled(cumulus(rng, *spot, WHITE, CLOUD_SHADE) for spot in clouds),
                 hazed("#d4f0f4", {-120: 0, 0: 0.7}, tiled(peak(rng, *size, OLYMPUS, snow) for *size, snow in summits)),
                 band((0, "#9ceae6"), (26, "#58d2e0"), (112, SEA), (900, SEA)),
                 tiled(ripples(rng, 4, 104, 110, WHITE, 0.45, 13)))


def house(rng, x, y, size=1.0):
    """A whitewashed cube, flat-roofed, vaulted or domed."""
    width, height = rng.randint(30, 42), rng.randint(24, 34)
    wall = rng.choice((WHITE, WHITE, WHITE, "#ffe6c0", "#ffdcd0"))
    dome = f"M{-width * 0.4},{-height}a1,1.05 0 0 1 {width * 0.8},0Z"
    roof = rng.choice((None, fill(box(-width / 2 + 3, -height - 7, 7, 8, 2), wall),
                       fill(oval(0, -height, width / 2, 11), wall),
                       clip(dome, fill(dome, BLUE.dark), place(fill(dome, BLUE.mid), -5),
                            fill(oval(-6, -height - 10, 4, 2, -40), BLUE.light))))
    side = rng.choice((-1, 1))
    openings = [f"M{side * 8 - 4},0v-12a4,4 0 0 1 8,0v12Z", box(-side * 8 - 3, -height + 8, 6, 8, 1.5)]
    return place([fill(box(0, -height, width / 2 + 10, height + 3, 3), WHITEWASH.dark), roof,
                  fill(box(-width / 2, -height, width, height + 3, 3), wall), fill(openings, BLUE.mid)], x, y, size)


def street(rng, left, right, y, size=1.0):
    """A row of houses with a tree or a bougainvillea here and there."""
    spots = range(right, left, -round(40 * size))
    return group((cypress(x + 18 * size, y, 62 * size, PINES) for x in spots if rng.random() < 0.3),
                 (house(rng, x, y + rng.uniform(-5, 4) * size, size) for x in spots),
                 (foliage(rng, x + 22 * size, y - 3 * size, 11 * size, 8 * size,
                          rng.choice((TURF, Tones("#d0508c", "#f075aa", "#ffa8c8"))))
                  for x in spots if rng.random() < 0.5))


def islands():
    rng = Random(4)

    def island(x, width, height):
        groves = (foliage(rng, x + rng.uniform(-0.35, 0.35) * width, -rng.uniform(0.2, 0.7) * height, 13, 7, PINES)
                  for _ in range(width // 22))
        return hill(x, width, height, TURF, groves)

    def cliffs(left, right):
        return (bluff(rng, x, 46, rng.uniform(16, 34), CLIFF, TURF) for x in range(left, right, 38))

    land = tiled(island(70, 260, 76), bluff(rng, 236, 70, 90, CLIFF, TURF), bluff(rng, 170, 120, 118, CLIFF, TURF),
                 place(temple(WHITEWASH), 170, -122, 0.42), island(260, 200, 52), cliffs(-30, 350),
                 island(800, 250, 92), island(700, 190, 50), cliffs(630, 920), street(rng, 750, 840, -52, 0.4),
                 street(rng, 700, 860, -30, 0.4))
    boats = (place(ship(TIMBER, WHITE, "#ee8a6a"), *spot) for spot in ((470, 34, 0.24), (960, 70, 0.3)))
    return group(reflected(50, hazed(HAZE, {-150: 0.42, 0: 0.55}, land)),
                 tiled(surf(rng, -56, 366, "#e4fafa", 2.4), surf(rng, 604, 922, "#e4fafa", 2.4),
                       ripples(rng, 20, 136, 46, WHITE, 0.35, 18)), hazed(HAZE, {0: 0.3}, tiled(boats)))


def mill_tower():
    x, y = MILL_HUB
    tower = polygon("-44,128 -33,-6 33,-6 44,128", 4)
    roof = blob("-43,0! -22,-26 0,-52! 22,-26 43,0! 0,6")
    return place([clip(tower, fill(tower, WHITE), fill(polygon("16,-6 50,-6 50,130 20,130"), WHITEWASH.dark),
                       fill(oval(0, 2, 50, 12), WHITEWASH.dark)),
                  clip(roof, fill(roof, "#c08a52"), place(fill(roof, "#e4b46c"), -14)),
                  fill(["M-16,128v-24a10,10 0 0 1 20,0v24Z", box(-11, 56, 11, 15, 4)], BLUE.mid)], x, y)


def village_island(rng):
    """Terraces of houses under the mill's tower, from x = 210 to 930."""
    def terrace(height, *columns):
        return [bluff(rng, x, width, height + rng.uniform(-6, 6), CLIFF, TURF) for x, width in columns]

    rocks = ((236, 20), (400, 24), (656, 18), (912, 17), (780, 22))
    return group(terrace(214, (630, 110), (550, 150)), mill_tower(), cypress(654, -214, 84, PINES),
                 terrace(160, (720, 110), (450, 130)), street(rng, 400, 500, -164), street(rng, 680, 750, -164),
                 terrace(126, (640, 130), (530, 130)), street(rng, 480, 690, -130), terrace(92, (800, 110), (370, 130)),
                 street(rng, 320, 420, -96), tree(rng, 812, -96, 70, OLIVES, TIMBER.dark),
                 terrace(58, (710, 130), (590, 130), (470, 130)), street(rng, 420, 760, -62),
                 terrace(30, (860, 80), (300, 90)), cypress(290, -32, 60, PINES),
                 (boulder(rng, x, 2, size, CLIFF) for x, size in rocks))


def village():
    rng = Random(12)
    land = tiled(village_island(rng))
    return group(reflected(46, hazed(HAZE, {-300: 0.34, 0: 0.42}, land), opacity=0.45),
                 tiled(surf(rng, 214, 930, "#f0fdfc", 4), ripples(rng, 12, 48, 26, WHITE, 0.45, 22)))


def shore(variant):
    """A terrace for the banana tree, which the game plants anywhere on the right two thirds."""
    rng, joint = Random(20 + variant), Random(8)
    if variant == 0:
        sights = [place(ruin(WHITEWASH), 400, -262, 0.95), cypress(256, -256, 140, PINES),
                  cypress(536, -260, 110, PINES)]
    else:
        sights = [tree(rng, 290, -260, 140, OLIVES, TIMBER.dark), place(rotunda(WHITEWASH, BLUE), 470, -260, 1.05),
                  place(column(50, WHITEWASH, True), 570, -260)]
    lawn = blob("196,-226! 214,-262 330,-274 560,-272 680,-262! 680,-226! 420,-218")
    land = [sights, (bluff(rng, x, 150, 232, CLIFF, TURF) for x in (560, 420, 276)), fill(lawn, TURF.mid),
            fill(oval(400, -258, 170, 9), TURF.light), bluff(rng, 150, 90, 120 + 30 * variant, CLIFF, TURF),
            at_both_ends(bluff(joint, -14, 150, 238, CLIFF, TURF), thicket(joint, -76, 50, -258, 28, TURF),
                         bluff(joint, 20, 110, 130, CLIFF, TURF),
                         flowering(joint, 10, -146, 26, PINES, "#ffa0c4", WHITE)),
            (flowering(rng, x, -238, 22, PINES, "#ffa0c4", WHITE) for x in (226 + 110 * variant, 590)),
            (grass(rng, rng.uniform(220, 600), rng.uniform(-246, -228), 18, TURF) for _ in range(9))]
    for x, height in (((330, 136), (500, 104)), ((260, 98), (450, 146)))[variant]:
        land += [bluff(rng, x, 130, height, CLIFF, TURF), street(rng, x - 40, x + 30, -height - 4, 1.3)]
    land += [boulder(rng, x + rng.uniform(-20, 20), 0, rng.uniform(40, 66), CLIFF) for x in (130, 400, 570)]
    return group(reflected(80, hazed(HAZE, {-300: 0.16, 0: 0.22}, land)),
                 tiled(surf(joint, 0, SHORE_WIDTH, WHITE, 7), width=SHORE_WIDTH))


def skerries():
    rng = Random(5)
    stone = Tones("#5f6f8c", "#8592a8", "#b2bcc8")
    return tiled([grass(rng, x + size, 40, 100, PINES), boulder(rng, x, 40, size, stone),
                  boulder(rng, x + size, 44, size * 0.7, stone),
                  fill(star(x - 10, 52 - size * 0.8, 10, 5, radius=2), "#f58a66")]
                 for x, size in ((150, 84), (690, 72)))


def sea_wave():
    bubbles = [oval(x, y, r) for x, y, r in ((56, 52, 4), (72, 60, 2.5), (186, 56, 3.5), (200, 66, 2))]
    return wave(CRESTS, WHITE, Tones("#1478c4", "#1eaad8", "#56dce0"), fill(bubbles, WHITE, opacity=0.7),
                line([curve("20,120 46,126 72,118"), curve("150,146 178,152 206,144")], "#7fe6ea", 4, opacity=0.5))


def mill_sail():
    """One arm, growing up from (0, 0). It is kept pale, because the hero often swings across it."""
    timber = towards(TIMBER, HAZE, 0.45)
    return group(fill(blob("2,-96! 36,-82! 22,-52 3,-20!"), "#fafcf6"),
                 fill(blob("36,-82! 22,-52 3,-20! 19,-58"), "#d0e0ec"), line("M0,-97L36,-82", BLUE.light, 3),
                 line("M0,0V-100", timber.mid, 4), fill(oval(0, 0, 7), timber.dark))


def banana_trunk():
    """From (0, 0) to the crown at (-18, -228)."""
    stem = tube("0,-4 6,-80 -2,-160 -18,-228", (28, 21, 17, 13))
    sheaths = [f"M-30,{y}q30,16 56,-12" for y in range(-30, -220, -27)]
    return group(clip(stem, fill(stem, "#96804a"), place(fill(stem, "#bfa860"), -7), line(sheaths, "#847044", 2.5)),
                 grass(Random(2), 0, 3, 34, TURF, 9))


def banana_crown():
    def blade(angle, length, tones):
        shape = blob("0,0! 24,-24 52,-33! 56,-22! 60,-34! 92,-26 122,10! 98,8! 90,-3! 88,8! 60,6! 54,-5! 50,5! 24,4")
        rib = curve("0,0 30,-12 76,-14 122,10")
        drawing = clip(shape, fill(shape, tones.mid), fill(rib + "V40H0Z", tones.dark), line(rib, tones.light, 2.6))
        return place(place(drawing, scale=length, angle=-abs(angle)), flip=angle < 0)

    shaded, sunlit = towards(BANANA, PINES.dark, 0.4), towards(BANANA, "#d8f080", 0.16)
    banana = tube("0,0 9,5 17,2 21,-7", (4, 8, 8, 3))
    ripe = fill(banana, "#c8a83c") + place(fill(banana, "#f4dc60"), 0, -1.5, 0.94)
    fruit = [line(curve("0,0 20,8 26,24 26,58"), BANANA.dark, 4), fill(leaf(26, 52, 22, 90, 13), "#b0587c"),
             (place(ripe, 26, y, size, turn, turn < 0) for y, size in ((44, 0.7), (33, 0.85), (21, 0.95))
              for turn in (6, -6, 50, -50))]
    return group((blade(angle, 0.9, shaded) for angle in (74, -78, 1, -1)), fruit,
                 (blade(angle, 1, BANANA) for angle in (22, 52)), (blade(angle, 1, sunlit) for angle in (-20, -50)))


def mill_sails():
    return group(place(mill_sail(), *MILL_HUB, angle=turn) for turn in range(20, 380, 90))


def banana_tree():
    return place([banana_trunk(), place(banana_crown(), -18, -228, 1.1)], 580, -240)


LEVEL = Level(1, sky=Row(heavens, 48, 0.1, 4), backdrop=Row(heavens, 16, 0.1, 4), far=Row(islands, 14.8, 0.2, 3.4),
              near=Row(village, 9, 0.3, 2.6), shore=Row(shore, 13, 0.6, 0.7), bushes=skerries, wave=sea_wave,
              card_height=27, card_shifts=(-380, 0, -330), icon_view=(400, 70, 340), near_props=mill_sails,
              shore_props=banana_tree)


def outputs():
    yield from level_pictures(LEVEL)
    yield picture("level1/tuulimylly1.png", 96, 124, mill_sail, view=(-48, -124, 96, 124))
    # The game fits the longer side to the tile, so the empty width is what keeps the tree from towering.
    yield picture("level1/banaanipuu.png", 360, 240, banana_trunk, view=(-198, -235, 360, 240))
    yield picture("level1/banaanipuu2.png", 264, 256, banana_crown, view=(-132, -133, 264, 256))
