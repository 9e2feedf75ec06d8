"""Sparks, flames, smoke and splinters, each drawn in a square of 200 about the origin."""

from kit.outputs import picture
from kit.palette import GOLD, MARBLE, ORANGE, RED, SAND, TURQUOISE, WHITE
from kit.shapes import blob, oval, polar, polygon, scallop, star
from kit.svg import blur, cel, fill, glow, group, line, outlined, place, radial


def twinkle(x, y, radius):
    """A four-pointed star with hollow sides."""
    tips = "".join(f"Q{x},{y} {x + dx * radius},{y + dy * radius}" for dx, dy in ((1, 0), (0, 1), (-1, 0), (0, -1)))
    return f"M{x},{y - radius}{tips}Z"


def gold_twinkle(x, y, radius):
    """Edged with gold, so that it shows against a cloud."""
    shape = twinkle(x, y, radius * 0.86)
    return line(shape, "#ffb01c", radius * 0.26) + fill(shape, WHITE)


def glint():
    return glow(0, 0, 90, GOLD, 0.9) + gold_twinkle(0, 0, 100)


def spark():
    heat = radial(WHITE, (0.25, "#fffbd0"), (0.55, "#ffe23c"), (1, ORANGE))
    return glow(0, 0, 100, GOLD, 0.8) + fill(star(0, 0, 96, 30, 8), heat)


def coin_burst():
    ring = radial((0.3, GOLD, 0), (0.8, "#ffd83c", 0.85), (1, GOLD, 0))
    stars = [gold_twinkle(*polar(0, 0, 68, angle), 31) for angle in range(-90, 270, 60)]
    sparks = [outlined(oval(*polar(0, 0, 84, angle), 5), GOLD, 2, ORANGE) for angle in range(-60, 300, 60)]
    return group(fill(oval(0, 0, 76), ring), stars, sparks, gold_twinkle(0, 0, 40))


def flame():
    puff = scallop([polar(0, 0, 70 + i % 2 * 8, i * 360 / 7) for i in range(7)])
    return blur(4, fill(puff, radial(WHITE, (0.45, "#fffbd0"), (0.8, "#ffe070", 0.9), (1, "#ffb030", 0.6))))


def smoke():
    puff = scallop("-70,20 -58,-38 -6,-66 50,-48 72,10 38,60 -26,62")
    return blur(9, place(cel(puff, "#8f8388", depth=20, outline=0, dark="#665a66"), scale=0.92, opacity=0.7))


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
