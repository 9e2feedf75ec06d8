"""The comic's backdrops and props. A panel is 2048 by 1024."""

from random import Random

from kit.palette import AEGEAN, GOLD, ORANGE, PINK, RED, SAND, SKY, TERRACOTTA, TURQUOISE, WHITE, highlight, mix, shadow
from kit.shapes import blob, box, curve, oval, polar, polygon, scallop, star, symmetric
from kit.svg import cel, clip, cord, fill, glow, group, line, linear, meander, outlined, place
from pictures.levels import coast
from pictures.levels.air import cumulus, hazed, veil, wisp
from pictures.levels.land import Tones, peak
from pictures.levels.plants import blossom, cypress, flowering, grass, tree
from pictures.levels.water import reflected, ripples, surf
from pictures.round import masonry
from pictures.round.coins import coin

WIDTH, HEIGHT = 2048, 1024
NOON = ("#3fa6ec", SKY, "#e6f8f4")
EVENING = ("#5a58b4", "#e88aa0", "#ffd79a")
DAWN = ("#2f9ae6", "#9fe0f4", "#fff0b8")
SUNLIGHT = "#fff6c8"
LAWN = Tones("#5aa844", "#86cc50", "#b4e26c")


def cloud(x, y, scale, colours=NOON):
    """A heaped cloud about (x, y), lit by a time of day."""
    light, shade = mix(WHITE, colours[2], 0.3), mix(WHITE, colours[1], 0.55)
    return place(cumulus(Random(x), 0, 54, 360, light, shade), x, y, scale)


def island(x, horizon, scale, haze):
    """The first level's village, far off."""
    rng = Random(12)
    land = hazed(haze, {-400: 0.3, 0: 0.42}, coast.village_island(rng), coast.mill_sails())
    drawing = reflected(120, land) + surf(rng, 214, 930, mix(WHITE, haze, 0.3))
    return place(place(drawing, -coast.MILL_HUB[0]), x, horizon + 30 * scale, 0.72 * scale)


def sky(rng, colours, horizon, sun):
    """Everything beyond the sea."""
    haze = mix(colours[1], colours[2], 0.6)
    stone = Tones(*(mix(haze, colours[0], depth) for depth in (0.42, 0.3, 0.18)))
    summits = (peak(rng, x, rng.uniform(340, 460), rng.uniform(60, 130), stone)
               for x in range(0, WIDTH + 200, 230) if abs(x - sun[0]) > 260 or sun[1] < horizon / 2)
    wisps = (wisp(x, horizon * rng.uniform(0.35, 0.75), rng.uniform(260, 420), WHITE, 0.3)
             for x in range(100, WIDTH, 430))
    return group(fill(box(0, 0, WIDTH, horizon + 1), linear(*colours)), glow(*sun, 420, SUNLIGHT, 0.9),
                 fill(oval(*sun, 78), "#fffbe0"), wisps, place(summits, 0, horizon + 1))


def sea(rng, colours, horizon, sun):
    """The water, with the sun's glitter on it."""
    water = box(0, horizon, WIDTH, HEIGHT - horizon)
    depths = linear(mix(TURQUOISE, colours[2], 0.6), (0.2, mix(TURQUOISE, colours[1], 0.3)),
                    (1, mix(AEGEAN, colours[0], 0.3)))
    return clip(water, fill(water, depths), veil(sun[0], horizon, 240, 260, SUNLIGHT, 0.6),
                ripples(rng, horizon + 8, HEIGHT, 130, WHITE, 0.4, 34, right=WIDTH),
                ripples(rng, horizon + 4, horizon + 170, 40, SUNLIGHT, 0.8, 30, sun[0] - 80, sun[0] + 80))


def seascape(colours, horizon, sun, clouds, islands):
    """Sky and sea in the colours of a time of day, from the zenith down."""
    rng = Random(horizon)
    return group(sky(rng, colours, horizon, sun), (cloud(*where, colours) for where in clouds),
                 sea(rng, colours, horizon, sun), (island(x, horizon, scale, colours[1]) for x, scale in islands))


def rays(x, y, colour, opacity):
    wedges = [polygon([(x, y), polar(x, y, 2600, angle), polar(x, y, 2600, angle + 10)]) for angle in range(0, 360, 20)]
    return fill(wedges, colour, opacity=opacity)


def meadow(points, flowers):
    """A grassy headland on a lip of rock, with flowers scattered over the rectangle (left, top, right, bottom)."""
    rng = Random(points)
    left, top, right, bottom = flowers
    shape = blob(points)

    def spots(count):
        return [(rng.uniform(left, right), rng.uniform(top, bottom)) for _ in range(count)]

    patches = [veil(*spot, rng.uniform(160, 280), 40, (LAWN.light, LAWN.dark)[i % 2], 0.6)
               for i, spot in enumerate(spots(12))]
    tufts = [grass(rng, *spot, rng.uniform(26, 44), LAWN) for spot in spots(50)]
    blooms = [line(f"M{x:.0f},{y:.0f}v-24", LAWN.dark, 3) + blossom(x, y - 26, 13, (WHITE, RED, PINK)[i % 3], GOLD)
              for i, (x, y) in enumerate(spots(24))]
    return group(place(cel(shape, coast.CLIFF.mid, depth=14, outline=0), 34, 46),
                 cel(shape, LAWN.mid, patches, depth=22, outline=0, dark=LAWN.dark, light=LAWN.light), tufts, blooms)


def grove():
    """An olive tree and a cypress among flowering bushes."""
    rng = Random(3)
    return group(cypress(110, 0, 560, coast.PINES), tree(rng, 0, 10, 500, coast.OLIVES, coast.TIMBER.dark),
                 (flowering(rng, x, y, size, coast.PINES, PINK, WHITE) for x, y, size in ((70, 0, 84), (-50, 20, 62))))


def column(drums, capital=masonry.ionic_capital):
    """From the centre of its capital downwards."""
    kinds = (masonry.plain_drum, masonry.overgrown_drum, masonry.chipped_drum)
    step = 2 * masonry.DRUM_HALF_HEIGHT
    return group([place(kinds[i % 3](), 0, step * (i + 1)) for i in range(drums)], capital())


def sea_column(x, waterline, drums, scale, capital=masonry.ionic_capital):
    foam = (line([oval(0, 6, 104, 15), oval(0, 8, 136, 24)], WHITE, 4, opacity=0.5, stroke_dasharray="90 26")
            + cel(scallop("-76,8 -54,-6 -18,-8 22,-8 56,-6 76,8 0,16", 0.7), WHITE, depth=6, outline=0, dark=SKY))
    return place([place(column(drums, capital), 0, -(2 * drums + 1) * masonry.DRUM_HALF_HEIGHT), foam], x, waterline,
                 scale)


def rope(points, width=11):
    return (cord(curve(points), SAND, width, 3.5)
            + line(curve(points), shadow(SAND, 1.6), width, stroke_dasharray="3 11", stroke_linecap="butt"))


def treasure_jar():
    """The village's savings, about the middle of the jar."""
    body = symmetric("0,-96! 78,-96! 62,-66 108,-4 90,72 48,112 60,130! 0,130!")
    heap = [place(coin(), x, y, 0.5, x * 3)
            for x, y in ((0, -150), (-30, -128), (34, -130), (-54, -104), (56, -104), (0, -108))]
    return group(heap,
                 cel(body, TERRACOTTA, outlined(box(-120, -20, 240, 54), "#54342a", 3),
                     meander(-112, -8, 224, 30, ORANGE), depth=18, outline=5),
                 cel(box(-88, -104, 176, 22, 11), highlight(TERRACOTTA, 0.4), outline=5))


def sparkles(*places):
    return fill([star(x, y, size, size * 0.28, 4) for x, y, size in places], WHITE)
