"""Level 4: a drowned city in the marsh at dusk."""

from random import Random

from kit.shapes import blob, box, curve, leaf, oval, polygon, tube
from kit.svg import fill, glow, group, line, place
from pictures.levels.air import NIGHT, band, cloud_bank, cumulus, hazed, starfield, veil, wisp
from pictures.levels.buildings import colossus, column, rotunda, ruin, temple
from pictures.levels.land import Tones, boulder, hill, peak
from pictures.levels.layers import WIDTH, Level, Row, at_both_ends, level_pictures, tiled
from pictures.levels.plants import cypress, dead_tree, foliage, grass, reeds, thicket, toadstool, vine
from pictures.levels.water import SWELL, reflected, ripples, wave

DUSK = "#b85c94"
MARSH = "#5c2c6c"
AFTERGLOW = "#ffc08c"
FIREFLY = "#ffe070"
WISP = "#8cf0dc"
STONE = Tones("#5c4484", "#8c6ca8", "#c898bc")
PEAT = Tones("#2c1c48", "#40285c", "#603c74")
WILLOW = Tones("#33286c", "#4c3c8c", "#7c5cac")
SEDGE = Tones("#28244c", "#34406c", "#4c6484")
PAD = Tones("#2c4c64", "#44747c", "#68988c")


def heavens():
    rng = Random(4)
    clouds = ((180, -250, 210), (720, -330, 250), (450, -480, 160), (960, -560, 180))
    wisps = ((80, -130, 260, AFTERGLOW), (470, -170, 320, "#ffa890"), (860, -150, 240, AFTERGLOW),
             (560, -270, 200, "#f890a0"), (130, -430, 260, "#c870b0"), (680, -600, 300, "#9c5cb4"))
    ranges = (peak(rng, *size, Tones("#b0609c", "#c06c9c", "#d07ca0"))
              for size in ((100, 380, 92), (300, 280, 56), (700, 420, 116), (880, 260, 66)))
    return group(band((-1860, NIGHT), (-1640, NIGHT), (-1200, "#1e1858"), (-760, "#42288c"), (-440, "#843c9c"),
                      (-230, "#d85c90"), (-90, "#fc9880"), (0, "#ffd898")),
                 starfield(rng, -1720, -300, ("#b04ad0", "#5a5ad6")),
                 cloud_bank(rng, -66, 24, 26, "#ffd0a0", "#f8988c", 40), tiled(wisp(*spot, 0.55) for spot in wisps),
                 tiled(cumulus(rng, *spot, "#f898a4", "#944498") for spot in clouds),
                 band((0, "#fcbc94"), (50, "#d8708c"), (150, "#8c4080"), (290, MARSH), (900, MARSH)),
                 reflected(70, hazed("#f098a0", {-100: 0, 0: 0.5}, tiled(ranges)), opacity=0.6),
                 tiled(thicket(rng, 0, WIDTH, -2, 11, Tones("#9c508c", "#a85890", "#b46094")),
                       ripples(rng, 12, 150, 80, AFTERGLOW, 0.4, 22), ripples(rng, 130, 290, 40, "#d8709c", 0.3, 30)))


def aqueduct(left, arches):
    """Arches that end in a broken edge."""
    right = left + 54 * arches
    openings = "".join(f"M{x + 11},0v-46a16,16 0 0 1 32,0v46Z" for x in range(left, right, 54))
    wall = polygon([(left, 0), (left, -60), (left + 12, -70), (left + 16, -84), (right - 30, -84), (right - 22, -72),
                    (right, -66), (right, 0)])
    return group(fill(wall + openings, STONE.dark, fill_rule="evenodd"),
                 place(fill(wall + openings, STONE.mid, fill_rule="evenodd"), -4),
                 fill(box(left + 10, -87, right - left - 44, 6, 2), STONE.light))


def drowned_city():
    rng = Random(6)
    land = tiled(aqueduct(560, 5), hill(220, 380, 74, PEAT), place(temple(STONE, AFTERGLOW), 214, -66, 0.62),
                 (cypress(x, y, height, WILLOW)
                  for x, y, height in ((116, -34, 80), (92, -22, 56), (312, -38, 70), (880, 0, 90), (904, 0, 60))),
                 place(column(60, STONE, True), 470, 0, 0.8, 8), thicket(rng, 20, 420, -4, 17, WILLOW),
                 thicket(rng, 540, 930, 0, 13, WILLOW))
    return group(reflected(90, hazed(DUSK, {-160: 0.34, 0: 0.5}, land), opacity=0.55),
                 tiled(veil(x, 0, 230, 20, "#f8b0c0", 0.35) for x in (100, 480, 800)))


def willow(rng, x, height):
    """A weeping tree rooted on y = 0."""
    limbs = [tube("0,2 -6,-24 4,-50 -4,-76", (20, 11, 9, 6)), tube("2,-42 20,-62 30,-76", (7, 5, 3)),
             tube("-2,-10 -14,-3 -24,3", (8, 6, 2)), tube("0,-10 12,-3 22,3", (8, 6, 2))]

    def tresses(count, colour):
        for i in range(count):
            u = 96 * (i + rng.uniform(0.2, 0.8)) / count - 48
            top = -86 + u * u / 170
            yield fill(tube([(u * 0.8, top), (u, top + 16), (u * 1.03, top + rng.uniform(32, 52))], (5, 4.4, 0)),
                       colour)

    crowns = ((0, -90, 30, 14), (-26, -80, 21, 11), (26, -79, 21, 11))
    return place([tresses(15, WILLOW.dark), fill(limbs, PEAT.dark), line(curve("-8,-4 -10,-24 0,-50"), PEAT.light, 1.4),
                  tresses(9, WILLOW.mid), (foliage(rng, *crown, WILLOW) for crown in crowns)], x, 0, height / 104)


def lily_pads(rng, left, right, depth, count, size):
    def pad(flowering):
        x, y = rng.uniform(left, right), rng.uniform(12, depth)
        disc = "M0,0L0.5,0.87A1,1 0 1 1 0.95,0.3Z"
        petals = (fill(leaf(x, y, size * 0.8, turn, size * 0.34), tone)
                  for turn, tone in ((-160, "#e078b0"), (-20, "#e078b0"), (-125, "#f4a0c8"), (-55, "#f4a0c8"),
                                     (-90, "#ffd0e0")))
        return group(place(fill(disc, PAD.dark), x, y + 2, (size, size * 0.3)),
                     place(fill(disc, PAD.mid), x, y, (size, size * 0.3)), petals if flowering else None)

    return group(pad(i % 3 == 0) for i in range(count))


def heron():
    return group(line(["M0,0V-30", "M4,-30l9,12l-12,2"], STONE.light, 1.6),
                 fill(polygon("17,-73 36,-68 17,-67"), AFTERGLOW),
                 fill([blob("-22,-28! -6,-46 12,-46 10,-32"), tube("9,-42 15,-52 8,-62 14,-71", (9, 5, 4.5, 7))],
                      "#e4c0dc"))


def sunken_giant():
    rng = Random(11)
    land = tiled(willow(rng, 110, 190), place(colossus(STONE, WISP), 400, 4, 1.1, -9), vine(440, -190, 110, PAD),
                 vine(470, -170, 80, PAD), place(rotunda(STONE, PAD), 790, 4, 1.2, 5), dead_tree(900, 0, 120, PEAT.mid),
                 place(heron(), 620), (hill(x, width, 20, PEAT) for x, width in ((110, 220), (420, 280), (820, 280))),
                 (reeds(rng, x, 0, rng.uniform(44, 66), SEDGE, PEAT.dark) for x in (30, 200, 300, 520, 550, 700, 950)))
    return group(reflected(110, hazed(DUSK, {-240: 0.12, 0: 0.3}, land), opacity=0.5), glow(354, -84, 34, WISP, 0.55),
                 tiled(lily_pads(rng, 0, WIDTH, 100, 20, 15)))


def glowing_toadstools(x):
    cap = Tones("#38a0b0", "#5cd0c8", "#d0fff0")
    return group(glow(x, -44, 80, WISP, 0.35),
                 (toadstool(x + u, -10, size, cap, STONE) for u, size in ((0, 52), (32, 32), (-26, 24))))


def banks(variant):
    rng, joint = Random(50 + variant), Random(5)
    if variant == 0:
        land = [willow(rng, 340, 440), place(column(60, STONE, True), 520, 0, 1.8, 10), boulder(rng, 200, 0, 40, STONE)]
    else:
        land = [dead_tree(520, 0, 290, PEAT.dark), place(ruin(STONE), 330, 6, 1.9, -3),
                (vine(x, y, length, PAD) for x, y, length in ((170, -176, 110), (214, -180, 70), (290, -186, 130)))]
    land += [hill(350, 520, 34, PEAT), (grass(rng, x, 0, 50, SEDGE) for x in range(130, 600, 66)),
             at_both_ends(hill(0, 200, 20, PEAT),
                          (reeds(joint, x, 0, height, SEDGE, "#6c3458")
                           for x, height in ((-44, 120), (4, 170), (50, 110))))]
    lights = [(rng.uniform(80, 620), -rng.uniform(60, 360)) for _ in range(7)]
    return group(reflected(130, hazed(DUSK, {-300: 0.02, 0: 0.12}, land), glowing_toadstools(430 - 270 * variant),
                           opacity=0.5),
                 lily_pads(rng, 40, 660, 90, 8, 26),
                 (glow(x, y, 11, FIREFLY, 0.6) + fill(oval(x, y, 1.8), "#fff8d0") for x, y in lights))


def rushes():
    rng = Random(3)
    dark = Tones("#1c1838", "#282850", "#384468")
    return tiled(reeds(rng, x, 70, height, dark, "#582848")
                 for x, height in ((110, 140), (160, 112), (520, 120), (780, 142), (830, 124), (740, 100)))


def marsh_wave():
    duckweed = [oval(x, y, r, r * 0.35) for x, y, r in ((50, 56, 13), (72, 63, 7), (190, 60, 9))]
    return wave(SWELL, "#f0a0b8", Tones("#381450", "#6c2460", "#a84478"), fill(duckweed, PAD.light),
                line(["M100,104h56", "M10,140h40"], "#d8709c", 4, opacity=0.4), rim=4)


LEVEL = Level(4, sky=Row(heavens, 45, 0.2, 7), backdrop=Row(heavens, 13, 0.2, 7), far=Row(drowned_city, 8, 0.2, 5),
              near=Row(sunken_giant, 5, 0.3, 1.4), shore=Row(banks, 7.5, 0.6, 1.6), bushes=rushes, wave=marsh_wave,
              card_height=21, card_shifts=(-520, 0, -250), icon_view=(230, 200, 340))


def outputs():
    return level_pictures(LEVEL)
