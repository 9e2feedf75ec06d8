"""The display over a round. A timer is a pair of dials: the game wipes the lit one away to show the dull one."""

from kit.outputs import picture
from kit.palette import GOLD, INDIGO, RED, SKY, TURQUOISE, VIOLET, WHITE, shadow
from kit.shapes import box, oval, polar, polygon, polyline, scallop, star
from kit.svg import Reference, cel, clip, element, fill, group, line, linear, outlined, place
from pictures.interface import shop
from pictures.interface.emblems import rope_coil
from pictures.interface.style import ABYSS, AZURE, CREAM, GILT, disc, emblem_picture, sunburst
from pictures.round import pickups

GLIDER_DIAL_TURN = 15  # The round turns the lit glider dial by this much, and not the dull one.


def dulled(drawing):
    """The drawing in dim blue-greys."""
    weights = ".17 .3 .08 0 .03  .18 .33 .09 0 .04  .2 .38 .1 0 .09  0 0 0 1 0"
    effect = element("feColorMatrix", type="matrix", values=weights)
    return group(drawing, filter=Reference("filter", effect, color_interpolation_filters="sRGB"))


def dial(colour, subject):
    return disc(colour, sunburst(0, -1, 60, WHITE, 0.6, 12)) + subject


def stopwatch(colour, subject):
    """Its dial is centred on the picture, because the wipe turns about the middle."""
    crown = cel(box(-5, -56, 10, 10), GOLD, depth=2, outline=2.4) + cel(box(-12, -61, 24, 7, 3), RED, depth=2,
                                                                        outline=2.4)
    ticks = line([polyline([polar(0, -1, 41, angle), polar(0, -1, 47, angle)]) for angle in range(0, 360, 30)],
                 CREAM, 3)
    return group(crown, place(crown, angle=42, scale=0.95), place(disc(colour, ticks) + subject, scale=0.82))


def altimeter():
    """A glass from the sea to the stars. 96 by 384; the marker travels between y = 307 and y = 77."""
    glass = box(24, 20, 48, 344, 24)
    air = linear(ABYSS, (0.2, INDIGO), (0.5, AZURE), (0.82, SKY))
    cloud = fill(scallop("-18,6 -9,-5 7,-6 19,6", 0.56), WHITE)
    sea = fill("M20,322q7,-12 14,0t14,0t14,0t14,0V370H20Z", linear(TURQUOISE, shadow(AZURE)))
    stars = fill([star(x, y, size, size * 0.45) for x, y, size in ((48, 48, 13), (36, 86, 6), (58, 108, 5))], GOLD)
    ticks = line([polyline([(60, y), (72, y)]) for y in range(77, 308, 46)], WHITE, 4, opacity=0.8)
    return group(outlined(box(14, 10, 68, 364, 34), GILT, 6), outlined(glass, air, 3),
                 clip(glass, stars, place(cloud, 40, 190), place(cloud, 56, 246, 0.8), sea, ticks))


def altimeter_marker():
    return cel(polygon("6,32 36,8 88,8 88,56 36,56", 8), RED, fill(oval(60, 32, 9), CREAM), depth=6, outline=6)


def glider_dial():
    return dial(AZURE, place(shop.glider(), 0, 0, 0.84))


def magnet_dial():
    return dial(TURQUOISE, place(pickups.magnet(), 0, 0, 0.44, 20))


def power_rope_dial():
    return dial(VIOLET, place(pickups.power_rope(), 0, 1, 0.48))


def airbag_clock():
    return stopwatch(AZURE, place(shop.airbag(), 0, -1, 0.62))


def outputs():
    for name, lit in (("magneetti", magnet_dial), ("powerrope", power_rope_dial), ("clock_bounce", airbag_clock)):
        yield emblem_picture(f"{name}_on.png", 256, lit)
        yield emblem_picture(f"{name}_off.png", 256, lambda lit=lit: dulled(lit()))
    yield emblem_picture("liidokki_on.png", 320, lambda: place(glider_dial(), angle=-GLIDER_DIAL_TURN))
    yield emblem_picture("liidokki_off.png", 320, lambda: dulled(glider_dial()))
    yield emblem_picture("clock_rope_on.png", 256, lambda: stopwatch(AZURE, place(rope_coil(), 0, 0, 0.74)))
    yield picture("heightindicatorbg.png", 96, 384, altimeter)
    yield picture("heightindicatorfg.png", 96, 64, altimeter_marker)
    # Shown at a fixed scale and turned about its corner; the width sets how far off the counter stands.
    yield picture("rope_ingame.png", 176, 136, lambda: place(rope_coil(), 88, 66, 1.12, 20))
