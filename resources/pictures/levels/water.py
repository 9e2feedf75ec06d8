"""Water: what lies on it, what shows in it, and the strips that the game rolls along the foot of the screen."""

from kit.shapes import blob, box, curve, oval
from kit.svg import clip, fill, group, line, linear, place
from pictures.levels.air import faded
from pictures.levels.layers import WAVE_SIZE, WIDTH, tiled

# One period of a surface, from x = 0 to just short of the strip's width.
CRESTS = ((0, 50), (34, 44), (64, 26, True), (94, 44), (128, 52), (162, 46), (192, 32, True), (222, 45))
SWELL = ((0, 46), (64, 37), (128, 47), (192, 40))
BREAKERS = ((0, 58), (46, 48), (84, 20), (122, 10), (146, 24, True), (124, 28), (122, 46), (160, 60), (208, 50, True))


def ripples(rng, top, bottom, count, colour, opacity=0.5, size=20, left=0, right=WIDTH):
    """Glints on the water, longer towards the bottom."""
    def glint():
        depth = rng.random()
        x, y = rng.uniform(left, right), top + (bottom - top) * depth
        reach = size * rng.uniform(0.5, 1.3) * (0.5 + depth)
        return blob([(x - reach, y, True), (x, y - 0.8 - reach * 0.045), (x + reach, y, True), (x, y + 0.8)])

    return fill([glint() for _ in range(count)], colour, opacity=opacity)


def reflected(depth, *parts, opacity=0.35, squash=0.6):
    """The parts down to y = 0, over a mirror image that fades out at `depth`."""
    drawing = clip(box(-WIDTH, -WIDTH, 3 * WIDTH, WIDTH), parts)
    return faded({0: opacity, depth: 0}, place(drawing, scale=(1, -squash))) + drawing


def surf(rng, left, right, colour, size=5):
    """A line of foam along y = 0."""
    count = round((right - left) / size / 3)
    return fill([oval(left + (right - left) * i / count, rng.uniform(-0.2, 0.4) * size, size * rng.uniform(2, 4),
                      size * rng.uniform(0.4, 0.9)) for i in range(count + 1)], colour)


def wave(surface, foam, tones, *details, rim=9):
    """One piece of a strip: a foam-rimmed surface over water that deepens from `tones.light` to `tones.dark`."""
    points = [(x + WAVE_SIZE * period, *rest) for period in (-1, 0, 1, 2) for x, *rest in surface]
    top = curve(points)
    body = f"{top}V{WAVE_SIZE + 80}H{-WAVE_SIZE}Z"
    depths = linear(tones.light, (0.4, tones.mid), tones.dark, start=(0, 30), end=(0, WAVE_SIZE - 40), absolute=True)
    return group(clip(body, fill(body, depths), place(line(top, tones.light, 12), -14, 30, opacity=0.5),
                      tiled(details, width=WAVE_SIZE), place(line(top, foam, rim), -3, rim * 0.35)), line(top, foam, 3))
