"""The magnet, the power rope and the airbag. Each is drawn about the origin."""

from kit.outputs import picture
from kit.palette import GOLD, RED, SAND, SKY, STEEL, TURQUOISE, WHITE, shadow
from kit.shapes import box, oval, polar, polygon, polyline, tube
from kit.svg import cel, cord, fill, glow, group, line, place, radial
from pictures.round.rockets import bolt

SQUARE = (-100, -100, 200, 200)


def magnet():
    horseshoe = "M-70,-52H-26V14A26,26 0 0 0 26,14V-52H70V18A70,70 0 0 1 -70,18Z"
    poles = [cel(box(x, -58, 48, 38, 5), "#e4edf4", depth=7, outline=5.5, dark=STEEL) for x in (-72, 24)]
    sparks = cord([polyline("-56,-72 -44,-82 -50,-92"), polyline("56,-72 44,-82 50,-92"),
                   polyline("-12,-70 -4,-84 4,-70 12,-84")],
                  GOLD, 5, 3)
    return group(cel(horseshoe, RED, fill(tube("-57,-8 -55,30 -36,60", (9, 9, 4)), WHITE, opacity=0.6), depth=10,
                     outline=6),
                 poles, sparks)


def rope_coil(colour=SAND):
    """Two turns of twisted rope with a loose end."""
    def twists(points):
        return [place(cel(oval(0, 0, 15, 9.5), colour, depth=4, outline=3.5), x, y, angle=angle)
                for x, y, angle in points]

    def turn(radius, step):
        return twists((*polar(0, -6, radius, angle), angle + 42) for angle in range(0, 360, step))

    return group(twists([(66, 82, -20), (52, 77, -14), (38, 73, -14), (24, 70, -20)]), turn(72, 12), turn(50, 18))


def power_rope():
    return group(fill(oval(0, -6, 50), radial(WHITE, SKY, "#2a8ff0")), rope_coil(GOLD),
                 place(cel(bolt(), WHITE, depth=6, outline=5.5, dark=SKY), 0, -6, 1.05, 8))


def halo():
    rays = [polygon([(0, 0), polar(0, 0, 100, angle - 8), polar(0, 0, 100, angle + 8)]) for angle in range(0, 360, 30)]
    fade = radial((0.3, "#fff6b0", 0.95), (1, GOLD, 0), centre=(0, 0), radius=100, absolute=True)
    return glow(0, 0, 100, "#fff0a0", 0.9) + fill(rays, fade)


def airbag():
    """A bubble. It is drawn over the character and swells to fill the screen, so its middle stays clear."""
    film = radial((0, WHITE, 0), (0.62, SKY, 0.06), (0.86, SKY, 0.42), (1, TURQUOISE, 0.85))
    return group(fill(oval(0, 0, 94), film), line(oval(0, 0, 95), shadow(TURQUOISE, 2.2), 5),
                 line(oval(0, 0, 91), WHITE, 3),
                 fill([tube("-72,-24 -58,-52 -30,-71", (6, 14, 7)), oval(-12, -77, 5.5)], WHITE, opacity=0.9),
                 fill(tube("76,24 60,54 30,73", (3, 7, 3)), WHITE, opacity=0.6))


def outputs():
    yield picture("magneetti1.png", 192, 192, magnet, view=SQUARE)
    yield picture("rock_power_rope.png", 192, 192, power_rope, view=SQUARE)
    yield picture("himmeeaurinko.png", 256, 256, halo, view=SQUARE)
    yield picture("bounce.png", 160, 160, airbag, view=SQUARE)
