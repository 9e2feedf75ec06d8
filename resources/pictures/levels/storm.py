"""Level 3: a storm at sea, with wrecks on the rocks and something large beneath them."""

from random import Random

from kit.outputs import picture
from kit.shapes import blob, box, oval, polygon, tube
from kit.svg import clip, fill, glow, group, line, linear, place
from pictures.levels.air import NIGHT, band, billow, cloud_bank, faded, hazed, starfield, veil, wisp
from pictures.levels.buildings import column, ruin, ship
from pictures.levels.land import Tones, bluff, boulder, peak
from pictures.levels.layers import SHORE_WIDTH, WAVE_SIZE, Level, Row, at_both_ends, level_pictures, tiled
from pictures.levels.plants import dead_tree, grass
from pictures.levels.water import BREAKERS, CRESTS, reflected, ripples, surf, wave

RAIN = "#5c7098"
SEA = "#2c4870"
FOAM = "#c4dcec"
LAMP = "#ffe49c"
ROCK = Tones("#262e50", "#3a466c", "#566890")
WEED = Tones("#28505c", "#3a7070", "#5c9484")
WET_MARBLE = Tones("#566488", "#8492b0", "#aebcd0")
DRIFTWOOD = Tones("#382e44", "#5c4858", "#86707a")
KRAKEN = Tones("#463c7c", "#64549c", "#b094c4")


def heavens():
    rng = Random(3)
    # From the sunlit top of the storm down to its underside: (y, size of a heap, light, shade).
    banks = ((-1010, 58, "#a8b4dc", "#6874a8"), (-860, 66, "#8490c0", "#4c5688"), (-690, 56, "#626c9c", "#384070"),
             (-540, 62, "#545e8c", "#2e3660"))
    ceiling = ((-330, 50, "#6c7ca0", "#46527c"), (-420, 60, "#56628c", "#343c68"))
    showers = (place(veil(0, 0, rng.uniform(8, 40), 300, "#46527c", 0.3), x + rng.uniform(-110, 110), -270, angle=20)
               for x in (240, 760) for _ in range(9))
    isles = (peak(rng, *size, Tones("#5c7094", "#687ea0", "#748aa8"))
             for size in ((90, 240, 64), (220, 180, 40), (640, 280, 56)))
    return group(band((-1920, NIGHT), (-1800, NIGHT), (-1400, "#1c245c"), (-1000, "#3c4888"), (-600, "#2e3660"),
                      (-330, "#56668c"), (-130, "#86a0b0"), (0, "#c4d0b8")),
                 starfield(rng, -1860, -1000, ("#4a5cd0", "#6a8ad6")), tiled(showers),
                 cloud_bank(rng, -80, 28, 30, "#a4b8bc", "#8098ac", 50),
                 (cloud_bank(rng, y, size, 44, light, shade, 170) for y, size, light, shade in banks),
                 (place(cloud_bank(rng, -y, size, 34, light, shade, 70), scale=(1, -1))
                  for y, size, light, shade in ceiling),
                 tiled(wisp(x, y, 240, "#46527c", 0.5) for x, y in ((420, -200), (900, -240))), tiled(isles),
                 band((0, "#6888a0"), (40, "#406488"), (130, SEA), (900, SEA)),
                 tiled(ripples(rng, 4, 120, 120, FOAM, 0.3, 14)))


def lighthouse():
    def storey(half, bottom, top):
        shape = polygon([(-half, bottom), (-half * 0.8, top), (half * 0.8, top), (half, bottom)])
        return group(clip(shape, fill(shape, WET_MARBLE.light),
                          fill(box(half * 0.25, top, half, 200), WET_MARBLE.dark)),
                     fill(box(-half, top - 3, 2 * half, 6, 2), WET_MARBLE.light))

    return group(storey(26, 0, -66), storey(17, -68, -108), line(["M-9,-110v-22", "M9,-110v-22"], WET_MARBLE.light, 3),
                 fill(polygon("-16,-130 0,-148 16,-130", 2), WET_MARBLE.mid),
                 fill([box(-8, -48, 7, 12, 3), box(-6, -94, 6, 10, 3)], LAMP))


def beacon():
    beam = fill(polygon("0,-3 330,-44 330,36 0,3"), linear((0, LAMP, 0.6), (1, LAMP, 0), end=(1, 0)))
    return group(place(beam, angle=4), place(beam, scale=0.5, flip=True, angle=4), glow(0, 0, 54, LAMP, 0.8),
                 fill(oval(0, 0, 6, 8), "#fffbe6"))


def headlands():
    rng = Random(5)
    land = tiled(peak(rng, 790, 260, 190, ROCK), peak(rng, 900, 200, 110, ROCK), peak(rng, 690, 160, 84, ROCK),
                 place(lighthouse(), 270, -116), bluff(rng, 270, 96, 116, ROCK, WEED),
                 bluff(rng, 200, 70, 70, ROCK, WEED), bluff(rng, 340, 60, 46, ROCK), bluff(rng, 420, 30, 50, ROCK),
                 place(ship(DRIFTWOOD, "#b4c0d0", "#8c6078"), 540, -4, 0.36, -14))
    return group(reflected(30, hazed(RAIN, {-200: 0.35, 0: 0.55}, land)), place(beacon(), 270, -236),
                 tiled(surf(rng, 150, 1000, "#90acc4", 3)))


def breaker(rng, x, size):
    """Spray bursting on a rock."""
    def jet(lean):
        height = size * (1.15 - abs(lean)) * rng.uniform(0.85, 1.15)
        return tube([(x + lean * size * 0.4, 4), (x + lean * size * 0.6, -height * 0.55),
                     (x + lean * size * 1.2, -height)],
                    (size * 0.34, size * 0.13, size * 0.14))

    drops = [oval(x + rng.uniform(-0.9, 0.9) * size, -rng.uniform(0.7, 1.4) * size, rng.uniform(1, 3))
             for _ in range(8)]
    froth = [(x + size * i / 5, 0, size * rng.uniform(0.12, 0.2)) for i in range(-4, 5)]
    return group(fill([jet(lean) for lean in (-0.62, -0.3, 0.04, 0.34, 0.66)] + drops, linear(FOAM, "#84a4c4")),
                 billow(froth, FOAM, "#84a4c4"))


def tentacle(x, size, flip=False):
    spine = ((0, 10), (-12, -50), (10, -110), (34, -156), (24, -196), (-8, -204), (-24, -180), (-10, -166))
    widths = (48, 40, 32, 25, 19, 14, 9, 3)
    shape = tube(spine, widths)
    suckers = [oval(*spot)
               for spot in ((-20, -18, 6, 8), (-24, -44, 5.5, 7), (-17, -72, 5, 7), (-6, -98, 4.5, 6), (8, -122, 4, 5),
                            (21, -144, 3.5, 4.5), (25, -168, 3, 4), (18, -187, 2.5, 3))]
    return place(clip(shape, fill(shape, KRAKEN.dark), place(fill(shape, KRAKEN.mid), -9, -2),
                      fill(suckers, KRAKEN.light)),
                 x, 0, size, flip=flip)


def kraken():
    """Only its brow and its cross eyes are above the water."""
    head = blob("-72,8! -70,-56 -36,-108 16,-116 62,-78 72,8!")
    eyes = (place([fill(oval(0, 0, 16, 14), "#e4dc9c"), fill(oval(3, 2, 4, 8), ROCK.dark),
                   fill(polygon("-20,-20 20,-20 20,-1 -20,-12"), KRAKEN.mid), line("M-17,-13L18,-3", KRAKEN.dark, 5)],
                  x, -34, flip=x > 0)
            for x in (-28, 24))
    return clip(head, fill(head, KRAKEN.dark), place(fill(head, KRAKEN.mid), -14, -2), eyes,
                fill([oval(-30, -86, 9, 5, -35), oval(-8, -98, 5, 3), oval(-48, -68, 3, 4)], KRAKEN.light, opacity=0.6))


def reef():
    rng = Random(8)
    land = tiled(place(ship(DRIFTWOOD, "#a8b4c8", "#8c5870", True), 190, -46, 1.15, -17),
                 peak(rng, 300, 190, 110, ROCK), boulder(rng, 220, 0, 56, ROCK), boulder(rng, 400, 0, 30, ROCK),
                 tentacle(620, 0.95), place(kraken(), 740), tentacle(860, 1.15, True), tentacle(930, 0.5))
    return group(reflected(60, hazed(RAIN, {-240: 0.12, 0: 0.32}, land)),
                 tiled(surf(rng, 60, 440, "#a4c0d8"), surf(rng, 584, 960, "#a4c0d8"), breaker(rng, 120, 40),
                       breaker(rng, 360, 34), ripples(rng, 14, 134, 60, FOAM, 0.25, 26)))


def stacks(variant):
    rng, joint = Random(40 + variant), Random(2)
    if variant == 0:
        land = [place(ruin(WET_MARBLE), 340, -304, 0.85), bluff(rng, 340, 190, 300, ROCK, WEED, flare=0.1),
                dead_tree(470, -190, 110, ROCK.dark, True), bluff(rng, 460, 90, 190, ROCK, WEED),
                bluff(rng, 230, 100, 130, ROCK, WEED)]
    else:
        land = [dead_tree(190, -250, 130, ROCK.dark, True), bluff(rng, 186, 100, 250, ROCK, WEED, tilt=0.1),
                place(ship(DRIFTWOOD, "#98a4bc", "#486c94", True), 430, -80, 1.5, 20, True),
                place(column(100, WET_MARBLE, True), 270, 0, 1.6, 12), boulder(rng, 380, 0, 84, ROCK),
                boulder(rng, 500, 0, 56, ROCK)]
    land.append(at_both_ends(bluff(joint, -20, 70, 120, ROCK, tilt=-0.3), boulder(joint, 36, 0, 44, ROCK)))
    return group(reflected(80, hazed(RAIN, {-300: 0.02, 0: 0.2}, land)),
                 tiled(surf(joint, 0, SHORE_WIDTH, "#a4c0d8", 7), width=SHORE_WIDTH), breaker(rng, 160, 60),
                 breaker(rng, 540, 72))


def flotsam():
    rng = Random(4)
    cask = blob("-34,-20! 0,-27 34,-20! 34,20! 0,27 -34,20!")
    barrel = clip(cask, fill(cask, DRIFTWOOD.mid), line(["M-36,-10H36", "M-36,6H36"], DRIFTWOOD.dark, 2),
                  line(["M-20,-30V30", "M20,-30V30"], WET_MARBLE.dark, 6))
    return tiled(place(peak(rng, 200, 170, 130, ROCK), 0, 64), grass(rng, 270, 40, 90, WEED),
                 place(barrel, 560, -10, 1, -18), place(peak(rng, 820, 150, 110, ROCK), 0, 64))


def storm_wave():
    spume = [oval(x, y, r) for x, y, r in ((156, 22, 4), (166, 33, 2.6), (100, 46, 4), (84, 60, 2.6), (200, 76, 3))]
    return wave(BREAKERS, "#e0eef8", Tones("#182c58", "#28527c", "#4488a4"), fill(spume, FOAM, opacity=0.8), rim=12)


def open_sea():
    """Two rows of swell, which melt into the sea behind them."""
    swell = wave(CRESTS, "#94b4cc", Tones(SEA, "#34547c", "#4c7498"), rim=4)
    nearer = wave(BREAKERS, "#a4c0d8", Tones(SEA, "#305078", "#447094"), rim=7)
    return faded({170: 1, 250: 0}, (place(swell, x, 36, (1, 0.8)) for x in (0, WAVE_SIZE)),
                 (place(nearer, x - 90, 104, (1, 0.6)) for x in range(0, 3 * WAVE_SIZE, WAVE_SIZE)))


def lightning():
    path = polygon("500,-560 560,-560 520,-440 556,-444 492,-320 520,-324 452,-190 478,-296 446,-292 496,-410 462,-406")
    return veil(500, -380, 170, 240, "#c4d0ff", 0.5) + fill(path, "#fffbe0")


LEVEL = Level(3, sky=Row(heavens, 48, 0.1, 5.6), backdrop=Row(heavens, 17, 0.1, 5.6), far=Row(headlands, 6.8, 0.2, 4.4),
              near=Row(reef, 3, 0.2, -0.5), shore=Row(stacks, 7.5, 0.6, 0), bushes=flotsam, wave=storm_wave,
              card_height=27, card_shifts=(-30, 0, -660), icon_view=(570, 270, 360), near_props=lightning)


def outputs():
    yield from level_pictures(LEVEL)
    yield picture("level3/wavesback.png", 2 * WAVE_SIZE, WAVE_SIZE, open_sea)
