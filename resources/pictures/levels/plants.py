"""Trees, bushes, reeds and flowers."""

import math

from kit.shapes import blob, curve, leaf, oval, polar, scallop, tube
from kit.svg import clip, fill, group, line, place


def foliage(rng, x, y, rx, ry, tones):
    """A leafy mass about (x, y)."""
    def clump(cx, cy, share):
        count = max(6, round((rx + ry) * share / (3.5 + (rx + ry) * 0.035)))
        turns = ((2 * math.pi * (i + rng.uniform(-0.25, 0.25)) / count, rng.uniform(0.9, 1.05)) for i in range(count))
        return scallop([(cx + math.cos(turn) * rx * share * reach, cy + math.sin(turn) * ry * share * reach)
                        for turn, reach in turns], 0.62)

    whole = clump(x, y, 1)
    return clip(whole, fill(whole, tones.dark), fill(clump(x - rx * 0.14, y - ry * 0.28, 0.9), tones.mid),
                fill([clump(x - rx * 0.34, y - ry * 0.6, 0.5), clump(x + rx * 0.3, y - ry * 0.5, 0.18)], tones.light))


def thicket(rng, left, right, y, size, tones):
    """A row of bushes or tree tops."""
    count = max(1, round((right - left) / size / 1.15))
    spots = [left + (right - left) * (i + 0.5) / count for i in range(count)]
    rng.shuffle(spots)
    return group(foliage(rng, x, y + rng.uniform(-0.3, 0.3) * size, size * rng.uniform(0.8, 1.15),
                         size * rng.uniform(0.6, 0.8), tones) for x in spots)


def tree(rng, x, y, height, leaves, bark):
    """A crooked tree with a broad crown, such as an olive."""
    limbs = [tube("0,2 5,-22 -4,-44 -20,-66", (17, 10, 8, 4)), tube("2,-26 14,-46 28,-60", (8, 6, 3))]
    crowns = ((2, -86, 32, 19), (-30, -68, 26, 15), (30, -64, 25, 14))
    return place([fill(limbs, bark), (foliage(rng, *crown, leaves) for crown in crowns)], x, y, height / 104)


def cypress(x, y, height, tones):
    """A slim dark flame of a tree."""
    shape = blob("0,-100! 7,-76 13,-40 11,-12 0,0 -11,-12 -13,-42 -6,-78")
    flecks = [leaf(u, v, 20, -88, 5) for u, v in ((-6, -20), (-3, -48), (-8, -38))]
    return place(clip(shape, fill(shape, tones.dark), place(fill(shape, tones.mid), -7, -3), fill(flecks, tones.light)),
                 x, y, height / 100)


def frond(x, y, length, angle, colour):
    """A feathery leaf that starts out at `angle` and droops."""
    droop = 8 if math.cos(math.radians(angle)) > 0 else -8
    spine, leaflets = [(x, y)], []
    for i in range(10):
        heading = angle + droop * i
        spine.append(polar(*spine[-1], length / 11, heading))
        size = length * 0.26 * math.sin(math.pi * (i + 2.5) / 14)
        leaflets += [leaf(*spine[-1], size, heading + side * (58 - 4 * i), size * 0.3) for side in (-1, 1)]
    return fill(leaflets, colour) + line(curve(spine), colour, length / 40)


def fern(x, y, size, tones, angles=(-168, -12, -140, -40, -112, -72)):
    """A rosette of fronds."""
    return group(frond(x, y, size, angle, tones[i * 3 // len(angles)]) for i, angle in enumerate(angles))


def palm(x, y, height, lean, leaves, bark):
    """A palm whose crown is `lean` to the side of its foot."""
    trunk = tube([(x, y), (x + lean * 0.7, y - height * 0.5), (x + lean, y - height)],
                 [height * share for share in (0.085, 0.055, 0.04)])
    return fill(trunk, bark) + fern(x + lean, y - height, height * 0.55, leaves, (172, 8, -160, -20, -128, -56, -96))


def grass(rng, x, y, height, tones, blades=7):
    """A tuft."""
    def blade(i):
        lean, tall = rng.uniform(-0.55, 0.55) * height, height * rng.uniform(0.6, 1)
        foot = x + lean * 0.3
        return fill(tube([(foot, y), (foot + lean * 0.25, y - tall * 0.55), (foot + lean, y - tall)],
                         (height * 0.075, height * 0.06, 0)), tones[i * 3 // blades])

    return group(blade(i) for i in range(blades))


def reeds(rng, x, y, height, tones, head):
    """A tuft with bulrushes in it."""
    def bulrush(lean):
        stalk = line(curve("0,0 1,-50 0,-100"), tones.mid, 2) + line("M0.6,-70L0.2,-88", head, 7)
        return place(stalk, x + lean * 0.5, y, height * rng.uniform(0.8, 1) / 100, lean)

    return group((bulrush(lean + rng.uniform(-4, 4)) for lean in (-11, 1, 12)),
                 grass(rng, x, y, height * 0.8, tones, 9))


def blossom(x, y, size, petal, heart, petals=5):
    """A flower's face."""
    ring = [oval(*polar(x, y, size * 0.58, turn), size * 0.46, size * 1.8 / petals, turn)
            for turn in range(-90, 270, 360 // petals)]
    return fill(ring, petal) + fill(oval(x, y, size * 0.3), heart)


def flowering(rng, x, y, size, leaves, petal, heart):
    """A bush in bloom."""
    spots = (polar(0, 0, size * (0.25 + 0.08 * i), 137.5 * i + x) for i in range(8))
    return group(foliage(rng, x, y, size, size * 0.7, leaves),
                 (blossom(x + u, y + v * 0.62 - size * 0.08, size * 0.17, petal, heart) for u, v in spots))


def vine(x, y, length, tones):
    """A leafy strand hanging from (x, y)."""
    points = [(x + 3.5 * math.sin(drop / 17 + x), y + drop) for drop in range(0, round(length) + 10, 9)]
    leaves = (fill(leaf(*point, 14, 90 + (-1) ** i * 52, 7), tones.light if i % 3 == 0 else tones.mid)
              for i, point in enumerate(points))
    return line(curve(points), tones.dark, 2) + group(leaves)


def dead_tree(x, y, height, colour, flip=False):
    """A bare tree, bent by the wind."""
    limbs = [tube("0,4 -3,-24 8,-50 4,-74 20,-100", (19, 11, 8, 5, 0)),
             tube("4,-42 26,-54 38,-52 56,-68", (7, 5, 3.5, 0)), tube("-2,-28 -20,-46 -22,-64 -34,-78", (7, 5, 3.5, 0)),
             tube("6,-68 -8,-82 -6,-98", (4, 3, 0)), tube("26,-54 30,-70 42,-84", (3.5, 2.5, 0)),
             tube("-20,-46 -34,-50 -44,-60", (3.5, 2.5, 0))]
    return place(fill(limbs, colour), x, y, height / 100, flip=flip)


def toadstool(x, y, size, cap, stalk):
    """A spotted mushroom; `cap` and `stalk` are tones."""
    stem = blob("-16,2! -13,-30 -10,-60! 10,-60! 14,-28 18,2!")
    dome = blob("-52,-54 -36,-88 0,-102 36,-88 52,-54 0,-50")
    spots = [oval(-24, -78, 9, 7, -30), oval(10, -88, 8, 6), oval(30, -68, 7, 6), oval(-2, -66, 6, 5)]
    return place([clip(stem, fill(stem, stalk.dark), place(fill(stem, stalk.light), -8, 14)),
                  clip(dome, fill(dome, cap.dark), place(fill(dome, cap.mid), -7, -7), fill(spots, cap.light))],
                 x, y, size / 100)
