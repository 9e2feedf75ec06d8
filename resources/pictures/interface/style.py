"""The materials that the interface is made of: glossy discs and slabs, gold rims, deep blue grounds."""

from kit.outputs import picture
from kit.palette import GOLD, INK, WHITE, highlight, mix, shadow
from kit.shapes import box, oval, polar, polygon, star
from kit.svg import clip, fill, group, line, linear, outlined, place, radial

CREAM = "#fffaec"
GRASS = "#4dba2f"
AZURE = "#2497e6"
DEEP = "#14508f"
ABYSS = "#0a2350"
DULL = "#7b8aa0"  # Whatever is switched off.

GILT = linear("#fff0a8", (0.35, GOLD), "#d9831a", end=(0.35, 1))
BRASS = linear("#ffe9a0", GOLD, "#e0951f")  # Unlike GILT, the same all along a bar.


def emblem_picture(names, size, draw, *args):
    """Declares a square picture of a drawing that reaches at most 64 units from its origin."""
    return picture(names, size, size, draw, *args, view=(-64, -64, 128, 128))


def enamel(colour):
    """The paint of a domed surface."""
    return linear(highlight(colour, 0.55), (0.5, colour), shadow(colour, 1.2))


def disc(colour, *details, rim=GILT):
    """A round glossy button face in a metal rim, 61 units in radius, with the details under its gloss."""
    face = oval(0, -1, 50)
    return group(
        outlined([oval(0, 2.5, 58), oval(0, -1.5, 58)], "#a85d17" if rim is GILT else shadow(DULL, 2), 3),
        fill(oval(0, -1.5, 58), rim),
        line(oval(0, -1.5, 56.5), linear((0, WHITE, 0.9), (0.5, WHITE, 0), end=(0.6, 1)), 1.6),
        outlined(face, shadow(colour, 1.7), 1.8, mix(INK, colour, 0.15)),
        clip(face, fill(oval(-1, -6, 50), enamel(colour)), details,
             fill(oval(-6, -30, 42, 27, -12), linear((0, WHITE, 0.5), (1, WHITE, 0.06)))),
        fill(oval(-29, -33, 7, 3.2, -44), WHITE, opacity=0.85),
    )


def slab(width, height, radius, colour, edge=5):
    """A glossy rounded bar with a lip below. It is even along its length, so that its middle can be stretched."""
    lip = 2.2 * edge
    top = box(edge + 1, edge + 1, width - 2 * edge - 2, height - 2 * edge - 2 - lip, radius)
    return group(
        outlined(box(edge + 1, edge + 1, width - 2 * edge - 2, height - 2 * edge - 2, radius), shadow(colour, 2.4),
                 edge),
        fill(top, enamel(colour)),
        clip(top, line(top, highlight(colour, 1.3), edge * 1.4, opacity=0.6)),
        fill(box(3.4 * edge, 2.8 * edge, width - 6.8 * edge, height * 0.32, radius * 0.7),
             linear((0, WHITE, 0.45), (1, WHITE, 0.05))),
    )


def embossed(shape, colour=CREAM, outline=3.2):
    """A raised symbol with a heavier outline below it, like the lettering."""
    return group(place(outlined(shape, INK, outline), 0, 2.2),
                 outlined(shape, linear((0.45, colour), shadow(colour, 0.55), start=(0, -35), end=(0, 35),
                                        absolute=True), outline))


def embossed_line(shape, width, colour=CREAM, outline=3.2):
    """`embossed` for a stroke."""
    border = line(shape, INK, width + 2 * outline)
    return group(place(border, 0, 2.2), border, line(shape, colour, width))


def sunburst(x, y, radius, colour=WHITE, opacity=0.3, rays=14):
    """Rays that fade away from a point."""
    step = 360 / rays
    wedges = [polygon([(x, y), polar(x, y, radius, i * step - step / 4), polar(x, y, radius, i * step + step / 4)])
              for i in range(rays)]
    return fill(wedges, radial((0, colour, opacity), (0.5, colour, opacity * 0.6), (0.97, colour, 0), centre=(x, y),
                               radius=radius, absolute=True))


def twinkle(x, y, size):
    """A four-pointed glint."""
    return fill(star(x, y, size, size * 0.24, tips=4), WHITE)
