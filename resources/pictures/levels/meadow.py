"""Level 6: the children's meadow."""

import math
from random import Random

from kit.palette import WHITE, mix
from kit.shapes import curve, leaf, oval, polar, polygon, scallop, tube
from kit.svg import clip, fill, group, line, linear, place
from pictures.levels.air import NIGHT, band, cloud_bank, cumulus, faded, hazed, starfield, twinkle
from pictures.levels.buildings import rotunda, temple
from pictures.levels.land import Tones, hill
from pictures.levels.layers import SHORE_WIDTH, WIDTH, Level, Row, at_both_ends, level_pictures, tiled
from pictures.levels.plants import blossom, flowering, foliage, grass, thicket, toadstool, tree
from pictures.levels.water import CRESTS, wave

PASTURE = "#c4ecb4"
BUTTER = "#ffe88c"
FACE = "#8c7098"
CLOUD_SHADE = "#e4dcf8"
RAINBOW = ("#ffa8b4", "#ffc89c", "#fff0a0", "#b8ecb0", "#a4d8f8", "#c8b4f4")
PETALS = (WHITE, "#ffb4d0", "#d0b8f8", "#fff4b0")
GRASS = Tones("#74c484", "#94d88c", "#c0eca0")
MINT = Tones("#74c8ac", "#98e0bc", "#ccf4d4")
CHERRY = Tones("#ec98bc", "#fcb8d0", "#ffdce8")
LILAC = Tones("#ac9ce0", "#c8b8f0", "#e4dcfc")
CREAM = Tones("#e4ccc4", "#fcf0e0", WHITE)
BARK = "#bc9484"


def smile(x, y, size):
    """A contented face."""
    return place([line(["M-19,0q6,-7 12,0", "M7,0q6,-7 12,0", "M-6,7q6,8 12,0"], FACE, 2.4),
                  fill([oval(-25, 8, 6, 4), oval(25, 8, 6, 4)], CHERRY.mid)], x, y, size)


def happy_cloud(rng, x, y, width):
    return cumulus(rng, x, y, width, WHITE, CLOUD_SHADE) + smile(x, y - width * 0.17, width / 190)


def rainbow(radius, stripe):
    arcs = (line(f"M{-r},0a{r},{r} 0 0 1 {2 * r},0", colour, stripe + 1)
            for r, colour in zip(range(radius, 0, -stripe), RAINBOW))
    return faded({-radius / 3: 0.9, 0: 0.2}, arcs)


def heavens():
    rng = Random(6)
    hills = (hill(x, width, height, tones)
             for x, width, height, tones in ( (120, 460, 130, LILAC), (860, 420, 110, LILAC), (400, 400, 70, MINT),
                                             (670, 380, 84, MINT), (1010, 300, 56, MINT)))
    clouds = ((60, -300, 170), (880, -420, 200), (330, -560, 210), (700, -730, 170), (120, -1060, 200),
              (620, -1130, 150))
    return group(band((-1900, NIGHT), (-1820, NIGHT), (-1580, "#3c3888"), (-1320, "#8c80d4"), (-1020, "#a4b8f4"),
                      (-560, "#a0dcf8"), (-220, "#d0f0f8"), (0, "#ffe8e4")),
                 starfield(rng, -1860, -1150, ("#ff8fce", "#8ab0f6")), place(rainbow(320, 16), 500),
                 cloud_bank(rng, -80, 32, 34, WHITE, "#fce4f0", 40), tiled(happy_cloud(rng, *spot) for spot in clouds),
                 band((0, PASTURE), (900, PASTURE)), hazed(PASTURE, {-70: 0.1, 0: 1}, tiled(hills)))


def speckles(rng, left, right, top, bottom, count, size):
    """Wild flowers."""
    return group(blossom(rng.uniform(left, right), rng.uniform(top, bottom), size * rng.uniform(0.7, 1.1),
                         rng.choice(PETALS), "#ffd470")
                 for _ in range(count))


def pegasus(x, y):
    """A winged foal at a gallop."""
    legs = ["M-20,8l-16,10l-8,-3", "M-12,10l-8,18", "M16,8l16,6l-2,12", "M20,4l20,-2l6,8"]
    feathers = (fill(leaf(2, -10, length, turn, 14), tone)
                for length, turn, tone in ((40, -168, LILAC.mid), (50, -146, LILAC.light), (56, -122, WHITE)))
    return place([fill(tube("-26,-6 -44,-12 -54,0 -70,-2", (6, 15, 11, 0)), CHERRY.mid), line(legs, WHITE, 8),
                  fill(scallop("10,-12 12,-32 22,-48 38,-50 30,-24", 0.55), CHERRY.mid),
                  fill([oval(0, 0, 30, 17), tube("16,-4 30,-30", (22, 17)), tube("32,-35 52,-27", (27, 18)),
                        leaf(28, -44, 16, -105, 8)], WHITE), feathers,
                  line("M35,-36q4,-5 8,0", FACE, 2), fill(oval(37, -28, 4.5, 3), CHERRY.mid)], x, y, angle=-10)


def cloud_kingdom(rng):
    """What a child who swings high enough finds above the meadow."""
    palace = [place(rainbow(110, 8), 800, -560), place(rotunda(CREAM, LILAC), 660, -556, 0.62),
              place(temple(CREAM, CHERRY.dark), 760, -566, 0.66), cumulus(rng, 660, -520, 170, WHITE, CLOUD_SHADE),
              cumulus(rng, 850, -520, 190, WHITE, CLOUD_SHADE), cumulus(rng, 750, -510, 170, WHITE, CLOUD_SHADE)]
    return tiled(palace, pegasus(250, -560),
                 (twinkle(x, y, 6, WHITE) for x, y in ((160, -548), (128, -530), (92, -536))), sheep(400, -836, 0.8),
                 cumulus(rng, 410, -790, 150, WHITE, CLOUD_SHADE), kite(930, -880, 20, MINT.dark, BUTTER))


def orchards():
    rng = Random(3)

    def field(x, width, height):
        furrows = [curve([(x + u * 0.4, -height), (x + u * 0.9 - 20, -height * 0.5), (x + u * 1.2, 0)])
                   for u in range(-180, 181, 60)]
        return hill(x, width, height, GRASS, line(furrows, GRASS.light, 9, opacity=0.5))

    trees = (tree(rng, x, y, 60, tones, BARK)
             for x, y, tones in ((100, -56, CHERRY), (330, -66, MINT), (390, -30, CHERRY), (690, -50, LILAC),
                                 (780, -92, CHERRY), (870, -56, CHERRY)))
    land = tiled(field(220, 520, 130), place(temple(CREAM, CHERRY.dark), 212, -122, 0.5), field(780, 460, 96), trees)
    return faded({-24: 1, 0: 0}, hazed(PASTURE, {-120: 0.1, 0: 0.5}, land)) + cloud_kingdom(rng)


def kite(x, y, angle, first, second):
    tail = curve("0,40 -10,66 6,92 -8,120")
    bows = [polygon([(u - 8, v - 5), (u + 8, v + 5), (u + 8, v - 5), (u - 8, v + 5)])
            for u, v in ((-10, 66), (6, 92), (-8, 120))]
    return place([line(tail, WHITE, 2), fill(bows, first), fill(polygon("0,-34 28,-6 0,42 -28,-6", 3), first),
                  fill([polygon("0,-33 27,-6 0,-6"), polygon("0,41 -27,-6 0,-6")], second)], x, y, 0.9, angle)


def sheep(x, y, size, flip=False):
    fleece = scallop([(u, v * 0.7 - 30) for u, v in (polar(0, 0, 30, turn) for turn in range(0, 360, 36))], 0.56)
    return place([line(["M-14,-14V0", "M12,-14V0"], FACE, 6),
                  clip(fleece, fill(fleece, CLOUD_SHADE), place(fill(fleece, WHITE), -3, -6)),
                  fill([oval(31, -36, 12, 14, -20), leaf(24, -44, 18, 160, 8)], "#a48cb0"),
                  fill([oval(26, -50, 7), oval(35, -50, 6)], WHITE),
                  fill([oval(30, -38, 3), oval(38, -39, 2.6)], WHITE),
                  fill([oval(31, -38, 1.5), oval(38.6, -39, 1.4)], "#54406c")],
                 x, y, size, flip=flip)


def playthings():
    """What drifts over the meadow."""
    rng = Random(5)
    return tiled(kite(180, -330, 24, CHERRY.dark, BUTTER), kite(560, -400, -18, LILAC.dark, MINT.mid),
                 sheep(840, -322, 0.9, True), cumulus(rng, 840, -280, 170, WHITE, CLOUD_SHADE),
                 (twinkle(rng.uniform(0, WIDTH), -rng.uniform(220, 480), 7, WHITE) for _ in range(7)))


def slope(height, swell, phase, tones):
    """A band of grass across a shore tile, the same in both variants."""
    crest = curve([(x, -height - swell * math.sin(2 * math.pi * x / SHORE_WIDTH + phase))
                   for x in range(-88, SHORE_WIDTH + 89, 44)])
    paint = linear(tones.mid, tones.dark, start=(0, -height - swell), end=(0, -height + 190), absolute=True)
    return fill(f"{crest}V200H-88Z", paint) + line(crest, tones.light, 8)


def daisy(x, y, height, petal):
    return place([line(curve("0,0 6,-50 0,-100"), GRASS.dark, 5),
                  fill([leaf(4, -26, 36, -30), leaf(5, -40, 32, -150)], GRASS.light),
                  blossom(0, -104, 40, petal, BUTTER, 9), fill(oval(0, -104, 18), BUTTER), smile(0, -106, 0.52)],
                 x, y, height / 140)


def cottage(x, y):
    """Someone small lives in this toadstool."""
    return place([toadstool(0, 0, 170, Tones("#ec8898", "#fca4ac", WHITE), CREAM),
                  fill("M-12,2v-24a12,12 0 0 1 24,0v24Z", LILAC.dark),
                  fill([oval(6, -12, 2), oval(0, -56, 8)], "#ffd470")],
                 x, y)


def pastures(variant):
    rng, joint = Random(70 + variant), Random(4)
    distant = Tones(*(mix(tone, PASTURE, 0.3) for tone in GRASS))
    if variant == 0:
        top = [tree(rng, 190, -500, 190, CHERRY, BARK), sheep(270, -440, 0.8), sheep(350, -452, 0.65, True)]
        middle = [cottage(480, -306), sheep(120, -262, 0.95), tree(rng, 340, -290, 110, MINT, BARK)]
        bottom = [daisy(190, -130, 150, WHITE), daisy(280, -120, 100, CHERRY.mid), sheep(500, -118, 1.2, True)]
    else:
        top = [place(rotunda(CREAM, CHERRY), 180, -506, 1.05), tree(rng, 480, -430, 130, LILAC, BARK)]
        middle = [tree(rng, 520, -320, 170, CHERRY, BARK),
                  line([f"M{x},{-250 - x // 9}v-34" for x in range(150, 330, 28)] + ["M140,-286L330,-306"], WHITE, 8),
                  sheep(390, -262, 0.9, True)]
        bottom = [toadstool(200, -126, 80, LILAC, CREAM), toadstool(254, -120, 50, CHERRY, CREAM),
                  daisy(470, -100, 160, LILAC.mid)]
    horizon = [slope(640, 26, 3.6, Tones(PASTURE, "#b0e4b4", "#dcf6cc")),
               (tree(rng, x, -590 - x // 14, 76, tones, BARK)
                for x, tones in zip((290 + 40 * variant, 400, 600 - 70 * variant), (MINT, LILAC, CHERRY))),
               speckles(rng, 20, 680, -600, -530, 20, 4)]
    return group(horizon, slope(480, 36, 0, distant), speckles(rng, 20, 680, -430, -370, 22, 5), top,
                 slope(310, 30, 3.4, MINT), at_both_ends(thicket(joint, -70, 70, -306, 32, GRASS)),
                 speckles(rng, 20, 680, -270, -200, 22, 7), middle, slope(150, 22, 0.6, GRASS),
                 at_both_ends(flowering(joint, 0, -166, 40, MINT, CHERRY.mid, WHITE)),
                 (grass(rng, rng.uniform(30, 670), -rng.uniform(70, 120), 24, MINT) for _ in range(10)),
                 speckles(rng, 20, 680, -120, -60, 18, 10), bottom)


def flower_beds():
    rng = Random(8)
    return tiled([grass(rng, x - 50, 40, 96, GRASS), foliage(rng, x + 56, 14, 40, 32, GRASS),
                  flowering(rng, x, 0, 56, MINT, petal, BUTTER)]
                 for x, petal in ((200, CHERRY.mid), (720, WHITE)))


def brook_wave():
    return wave(CRESTS, WHITE, Tones("#74b4ec", "#90d4f4", "#bcf0fc"),
                line([oval(60, 96, 8), oval(80, 118, 4), oval(190, 110, 6)], WHITE, 2.4, opacity=0.7))


LEVEL = Level(6, sky=Row(heavens, 62, 0.7, 19.5), backdrop=Row(heavens, 32.8, 0.7, 19.5),
              far=Row(orchards, 32.8, 0.8, 18.2), near=Row(playthings, 28.8, 0.9, 20.8), shore=Row(pastures, 16, 1, 0),
              bushes=flower_beds, wave=brook_wave, card_height=28, card_shifts=(0, 0, -110), icon_view=(120, 20, 480),
              card_shore_lift=270)


def outputs():
    return level_pictures(LEVEL)
