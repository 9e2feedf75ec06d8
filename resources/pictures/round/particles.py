"""Sparks, flames, smoke and splinters, each drawn in a square of 200 about the origin."""

from kit.outputs import picture
from kit.palette import GOLD, MARBLE, ORANGE, RED, SAND, TURQUOISE, WHITE
from kit.shapes import blob, oval, polar, polygon, scallop, star
from kit.svg import blur, cel, fill, glow, group, radial


def twinkle(x, y, radius):
    """A four-pointed star with hollow sides."""
    tips = "".join(f"Q{x},{y} {x + dx * radius},{y + dy * radius}" for dx, dy in ((1, 0), (0, 1), (-1, 0), (0, -1)))
    return f"M{x},{y - radius}{tips}Z"


def glint():
    return glow(0, 0, 80, "#fff0a0") + fill(twinkle(0, 0, 100), WHITE)


def spark():
    return glow(0, 0, 100, "#fff0c0", 0.9) + fill(star(0, 0, 92, 26, 8), radial(WHITE, (0.5, WHITE), (1, GOLD, 0.3)))


def coin_burst():
    stars = [fill(twinkle(*polar(0, 0, distance, angle), size), colour)
             for first, distance, size, colour in ((-90, 70, 28, "#fff3a8"), (-60, 50, 17, WHITE))
             for angle in range(first, first + 360, 60)]
    return group(glow(0, 0, 84, GOLD, 0.7), stars, fill(twinkle(0, 0, 42), WHITE))


def flame():
    puff = scallop([polar(0, 0, 70 + i % 2 * 8, i * 360 / 7) for i in range(7)])
    return blur(5, fill(puff, radial(WHITE, (0.4, "#fff0a8"), (0.75, "#ffb040", 0.9), (1, ORANGE, 0.5))))


def smoke():
    puff = scallop("-70,20 -58,-38 -6,-66 50,-48 72,10 38,60 -26,62")
    return blur(5, cel(puff, "#d8d2d0", depth=20, outline=0, dark="#a79fa6"))


def splinter(shape, colour):
    return cel(shape, colour, depth=22, outline=14)


def rope_knot():
    return cel(oval(0, 0, 74), SAND, depth=24, outline=22)


def outputs():
    # The game sizes the glint's wandering and the rocket's flame by these pictures' widths.
    for name, size, *drawing in (
            ("sparklingstar", 32, glint), ("sparkle", 128, spark), ("coin_sparkle", 192, coin_burst),
            ("cartoonfire2", 64, flame), ("dust", 64, smoke), ("rope_end", 32, rope_knot),
            ("kiviPartikkeli", 32, splinter, polygon("-66,-20 -10,-70 64,-36 54,44 -30,66", 12), MARBLE),
            ("balloonPartikkeli", 32, splinter, blob("-72,-40! -10,-36 56,-66! 44,0 66,50! 0,38 -50,68! -44,10"), RED),
            ("ufoPartikkeli", 32, splinter, star(0, 0, 84, 40, radius=10), TURQUOISE)):
        yield picture(f"{name}.png", size, size, *drawing, view=(-100, -100, 200, 200))
