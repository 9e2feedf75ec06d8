"""Skies, clouds, stars and the haze of distance."""

import math
from itertools import cycle
from random import Random

from kit.outputs import picture
from kit.palette import WHITE, mix
from kit.shapes import blob, box, oval, parse, polyline, star
from kit.svg import Reference, clip, element, fill, glow, group, line, linear, masked, place, radial
from pictures.levels.layers import WIDTH, tiled

NIGHT = "#0b1030"  # The screen's clear colour, set in GameApplication.cpp.
STARLIGHT = "#fff6d8"
CONSTELLATIONS = (
    "0,0 46,-14 84,4 118,30 176,22 190,74 132,84 118,30",  # The Bear.
    "0,0 30,52 70,26 104,66 146,20",  # The Queen.
    "0,0 34,22 74,14 96,96 54,106 34,22",  # The Lyre.
)


def band(*stops):
    """A wash across the whole tile. A stop is (y, colour) or (y, colour, opacity), from the top down."""
    top, bottom = stops[0][0], stops[-1][0]
    paint = linear(*(((y - top) / (bottom - top), *tone) for y, *tone in stops))
    return fill(box(-WIDTH, top, 3 * WIDTH, bottom - top), paint)


def hazed(colour, amounts, *parts):
    """The parts seen through air. `amounts` gives the haze's strength at some heights: {y: 0 to 1}, from the top."""
    drawing = group(parts)
    whiten = element("feColorMatrix", values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 0 0 0 1 0")
    silhouette = group(drawing, filter=Reference("filter", whiten))
    return drawing + masked(silhouette, band(*_extended(colour, amounts)))


def faded(amounts, *parts):
    """The parts with an opacity that changes with height: {y: 0 to 1}, from the top."""
    return masked(band(*_extended(WHITE, amounts)), parts)


def _extended(colour, amounts):
    stops = [(y, colour, amount) for y, amount in amounts.items()]
    return [(stops[0][0] - WIDTH, *stops[0][1:]), *stops, (stops[-1][0] + WIDTH, *stops[-1][1:])]


def veil(x, y, rx, ry, colour, opacity):
    """A soft oval of mist or light."""
    return fill(oval(x, y, rx, ry), radial((0, colour, opacity), (0.5, colour, opacity * 0.55), (1, colour, 0)))


def billow(discs, light, shade):
    """Discs, given as (x, y, radius), run together into one heap that is shaded along its lower right."""
    shape = [oval(*disc) for disc in discs]
    lit = [oval(x - r * 0.16, y - r * 0.26, r * 0.98) for x, y, r in discs]
    return clip(shape, fill(shape, shade), fill(lit, light))


def cumulus(rng, x, y, width, light, shade):
    """A heaped cloud with its base at y."""
    def tier(count, span, size, lift):
        for i in range(count):
            along = (i + 0.5) / count
            heap = math.sin(along ** skew * math.pi) ** 2
            radius = width * size * (0.42 + 0.58 * heap) * rng.uniform(0.85, 1.15)
            yield x + (along - 0.5) * width * span, y - radius * 0.75 - width * lift * heap, radius

    skew = rng.choice((0.75, 1.3))
    middle = mix(light, shade, 0.4)
    return group(fill(oval(x, y - width * 0.035, width * 0.47, width * 0.05), shade),
                 billow(list(tier(6, 0.82, 0.165, 0.09)), light, middle),
                 billow(list(tier(8, 1.04, 0.105, 0)), mix(light, shade, 0.16), shade))


def cloud_bank(rng, y, size, swell, light, shade, depth=130):
    """An unbroken row of clouds whose tops heave about y, and which thins out below."""
    count = round(WIDTH / size / 1.05)
    phase = rng.uniform(0, 2 * math.pi)
    discs = []
    for i in range(count):
        turn = 2 * math.pi * i / count
        rise = swell * (0.6 * math.sin(2 * turn + phase) + 0.4 * math.sin(3 * turn + 2 * phase))
        discs.append((WIDTH * i / count, y + size - rise + rng.uniform(-0.2, 0.2) * size,
                      size * rng.uniform(0.7, 1.25)))
    bottom = y + swell + size + depth
    body = [shape for x, level, r in discs for shape in (oval(x, level, r), box(x - r, level, 2 * r, bottom - level))]
    paint = linear(light, shade, start=(0, y - swell), end=(0, y + swell + size), absolute=True)
    return faded({y + swell * 0.5 + size: 1, bottom: 0}, tiled(fill(body, light)),
                 tiled(place(fill(body, paint), 4, 7)))


def wisp(x, y, length, colour, opacity=0.6):
    """A long thin cloud."""
    strands = [blob("-50,0! -22,-3.4 4,-5 26,-2.4 50,0! 10,1.4"), blob("-14,5! 14,2 40,2.6 68,5! 26,6.4")]
    return place(fill(strands, colour), x, y, length / 100, opacity=opacity)


def starfield(rng, top, bottom, glows):
    """Stars that come out above `bottom` and thin out again towards `top`, over a drift of coloured light."""
    span = bottom - top
    nebula = (veil(WIDTH * i / 7, top + span * (0.45 + 0.1 * math.sin(2 * math.pi * i / 7)), 230, span * 0.17,
                   glows[i % len(glows)], 0.26) for i in range(7))
    dust = stardust(rng, ((rng.uniform(0, WIDTH), rng.triangular(top + 6, bottom)) for _ in range(420)))
    bright = [twinkle(rng.uniform(0, WIDTH), rng.uniform(top + 40, bottom - span * 0.2), rng.uniform(4, 9))
              for _ in range(20)]
    figures = [constellation(points, 60 + 340 * i, top + span * share, turn)
               for i, (points, share, turn) in enumerate(zip(CONSTELLATIONS, (0.5, 0.2, 0.42), (-10, 8, -20)))]
    return tiled(nebula, dust, bright, figures)


def outer_space():
    """A square that the game stacks on top of every level's sky. Its top and bottom lines are plain night."""
    rng = Random(7)

    def scattered(count, margin):
        return [(rng.uniform(0, WIDTH), rng.uniform(margin, WIDTH - margin)) for _ in range(count)]

    def milky_way(x):
        return WIDTH * (0.5 + 0.16 * math.sin(2 * math.pi * x / WIDTH))

    drift = [veil(x, milky_way(x), 210, 190, colour, 0.2)
             for x, colour in zip(range(0, WIDTH, WIDTH // 8), cycle(("#4a7cf0", "#8a5ad6", "#2f9ad6", "#b04ad0")))]
    crowded = [(x, milky_way(x) + rng.triangular(-170, 170)) for x, _ in scattered(360, 0)]
    bright = [twinkle(*spot, rng.uniform(4, 10), rng.choice((STARLIGHT, "#bfe0ff", "#ffd0b0")))
              for spot in scattered(30, 20)]
    figures = [constellation(points, *spot)
               for points, spot in zip(CONSTELLATIONS, ((150, 130, 24), (690, 820, -14), (700, 60, 30)))]
    return band((0, NIGHT), (WIDTH, NIGHT)) + tiled(drift, stardust(rng, scattered(420, 3) + crowded), bright, figures)


def stardust(rng, spots):
    """Faint stars."""
    return [fill(oval(*spot, rng.uniform(0.7, 1.9)), STARLIGHT, opacity=round(rng.uniform(0.3, 0.95), 2))
            for spot in spots]


def constellation(points, x, y, angle):
    """Bright stars joined by a faint line."""
    stars = (twinkle(u, v, 7) for u, v, _ in parse(points))
    return place([line(polyline(points), STARLIGHT, 1.2, opacity=0.28), stars], x, y, angle=angle)


def twinkle(x, y, size, colour=STARLIGHT):
    """A bright star."""
    return glow(x, y, size * 1.8, colour, 0.4) + fill(star(x, y, size, size * 0.28, 4), colour)


def outputs():
    yield picture("stars.jpg", WIDTH, WIDTH, outer_space)
