"""Mountains, cliffs and rocks. Colours come as `Tones`, so that each level lights them in its own way."""

from collections import namedtuple

from kit.palette import mix
from kit.shapes import blob, oval, polygon, polyline, scallop
from kit.svg import clip, fill, group, line, place

Tones = namedtuple("Tones", "dark mid light")


def towards(tones, colour, amount):
    """All three tones moved towards one colour."""
    return Tones(*(mix(tone, colour, amount) for tone in tones))


def peak(rng, x, width, height, tones, snow=None, crater=0):
    """A mountain on y = 0, with a crooked ridge between its lit and shaded faces. A crater cuts its top off."""
    def flank(side):
        return [(x + side * (crater + (width / 2 - crater) * (step / 6) ** 1.25) + rng.uniform(-1, 1) * width * 0.022,
                 -height * (1 - step / 6) + (step < 6) * rng.uniform(-1, 1) * height * 0.04) for step in range(1, 7)]

    def ridge(start, top, lean):
        return [(start + lean * step / 5 + (-1) ** step * (step > 0) * rng.uniform(0.01, 0.04) * width,
                 top * (1 - step / 5)) for step in range(6)]

    left, right = flank(-1), flank(1)
    summit = [(x - crater, -height), (x, -height + crater * 0.2),
              (x + crater, -height)] if crater else [(x, -height - 6)]
    shape = polygon(left[::-1] + summit + right, width * 0.025)
    shaded = polygon(ridge(x + crater * 0.4, -height - 6, width * 0.1) + [(x + width, 0), (x + width, -height - 9)], 4)
    gullies = [polygon(ridge(*left[i], width * 0.02)[:5] + [(left[i][0] + width * 0.075, left[i][1] * 0.45)], 4)
               for i in (1, 3)]
    spur = polygon(ridge(*right[1], width * 0.1)[:5] + [(right[1][0] - width * 0.04, right[1][1] * 0.5)], 4)
    faces = [fill(shape, tones.light), fill(gullies, tones.mid), fill(shaded, tones.dark), fill(spur, tones.mid)]
    if snow:
        hem = [(x + width * (i / 24 - 0.25), -height * (0.68 + i % 2 * rng.uniform(0.05, 0.13))) for i in range(13)]
        cap = polygon(hem + [(x, -2 * height)], 3)
        faces += [fill(cap, snow), clip(cap, fill(shaded, mix(snow, tones.dark, 0.45)))]
    return clip(shape, faces)


def bluff(rng, x, width, height, stone, turf=None, flare=0.14, tilt=0.0):
    """A column of rock on y = 0, in facets and ledges, perhaps capped with turf. Several together make a cliff."""
    steps = max(3, round(height / 42))

    def edge(share, roughness=0.05):
        return [(x + width * share * (1 + 2 * flare * (1 - i / steps) ** 1.5)
                 + rng.uniform(-1, 1) * min(width, 130) * roughness,
                 -height * i / steps * (1 + tilt * share)) for i in range(steps + 1)]

    left, right = edge(-0.5), edge(0.5)
    shape = polygon([(left[0][0], 8)] + left[1:] + [(x, -height - 5)] + right[:0:-1] + [(right[0][0], 8)], 11)

    def facet(share, side):
        points = edge(share, 0.07)
        return polygon([(points[0][0], 12)] + points + [(points[-1][0], -2 * height), (x + side * width, -2 * height),
                                                        (x + side * width, 12)], 5)

    details = [fill(shape, stone.mid), fill(facet(-0.24, -1), stone.light), fill(facet(0.22, 1), stone.dark)]
    for i in range(steps):
        ledge = x + rng.uniform(-0.4, 0.3) * width, -height * (i + rng.uniform(0.2, 0.7)) / steps
        details.append(_ledge(*ledge, min(width, 150) * rng.uniform(0.16, 0.3), stone))
    if not turf:
        return clip(shape, details)
    cap = _turf(rng, left[-1], right[-1])
    return group(clip(shape, details, place(fill(cap, stone.dark), 3, 9)), fill(cap, turf.dark),
                 clip(cap, place(fill(cap, turf.mid), -2, -5), fill(oval(x - width * 0.14, -height - 8, width * 0.4, 9),
                                                                   turf.light)))


def _ledge(x, y, reach, stone):
    lip = [(x - reach, y + 2), (x - reach * 0.2, y - 2), (x + reach, y)]
    return group(fill(polygon(lip + [(x + reach * 0.3, y + 8)], 3), stone.dark, opacity=0.7),
                 line(polyline(lip), stone.light, 2.2, opacity=0.8))


def _turf(rng, left, right):
    (x0, y0), (x1, y1) = left, right
    count = max(3, round((x1 - x0) / 19))
    hem = [(x1 + 4 - (x1 - x0 + 8) * i / count, y1 + (y0 - y1) * i / count + rng.uniform(5, 17))
           for i in range(count + 1)]
    top = blob([(x0 - 4, y0 + 14, True), (x0 + 3, y0 - 5), ((x0 + x1) / 2, (y0 + y1) / 2 - 11), (x1 - 3, y1 - 5),
                (x1 + 4, y1 + 14, True), ((x0 + x1) / 2, (y0 + y1) / 2 + 4)])
    return [top, scallop([(x0 + 6, y0 + 3)] + [(x0 + (x1 - x0) * i / count, y0 + (y1 - y0) * i / count + 2)
                                               for i in range(1, count)] + [(x1 - 6, y1 + 3)] + hem, 0.6)]


def boulder(rng, x, y, size, stone):
    """A rounded rock lying on (x, y)."""
    corners = [(x + (u + rng.uniform(-0.1, 0.1)) * size, y + v * rng.uniform(0.85, 1.15) * size)
               for u, v in ((-1.05, 0.1), (-0.85, -0.55), (-0.25, -0.95), (0.55, -0.8), (1.05, 0.1))]
    shape = polygon(corners, size * 0.25)
    centre = (x + size * 0.15, y - size * 0.48)
    return clip(shape, fill(shape, stone.mid), fill(polygon(corners[1:4] + [centre], size * 0.1), stone.light),
                fill(polygon([centre, corners[3], (x + 2 * size, y + size), (x + size * 0.3, y + size)]), stone.dark))


def hill(x, width, height, tones, *details):
    """A round hill on y = 0, with details cut to its outline."""
    shape = blob([(x - width / 2, 0, True), (x - width * 0.27, -height * 0.62), (x - width * 0.02, -height),
                  (x + width * 0.25, -height * 0.66), (x + width / 2, 0, True)])
    lit = clip(shape, fill(shape, tones.light), place(fill(shape, tones.mid), width * 0.04, height * 0.08),
               shift=(-width * 0.1, 0))
    return clip(shape, fill(shape, tones.dark), lit, details)
