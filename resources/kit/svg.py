"""Painting. Every function returns SVG elements as a string, so drawings are joined with + or `group`.

A "shape" is path data (see shapes.py), or a list of them that counts as one silhouette. Keyword arguments that a
function does not name become SVG attributes, with "_" for "-": `fill(shape, GOLD, opacity=0.5)`.
"""

import hashlib

from kit.palette import INK, WHITE, highlight, shadow
from kit.shapes import polar, polyline


class Reference(str):
    """The "url(#id)" of a gradient, clip, mask or filter. It carries its definition to wherever it is used."""

    def __new__(cls, tag, content, **attributes):
        name = "d" + hashlib.md5(element(tag, content, **attributes).encode()).hexdigest()[:10]
        reference = super().__new__(cls, f"url(#{name})")
        reference.definition = f"<defs>{element(tag, content, id=name, **attributes)}</defs>"
        return reference


def element(tag, content="", **attributes):
    """Any SVG element. Attributes that are None are left out."""
    definitions = "".join(value.definition for value in attributes.values() if isinstance(value, Reference))
    text = "".join(f' {name.replace("_", "-")}="{value}"' for name, value in attributes.items() if value is not None)
    return f"{definitions}<{tag}{text}>{content}</{tag}>"


def group(*parts, **attributes):
    """Parts painted in order. A part is a string, None, or any nesting of lists and generators of them."""
    return element("g", _join(parts), **attributes)


def place(drawing, x=0, y=0, scale=1, angle=0, flip=False, **attributes):
    """The drawing with its origin at (x, y): scaled (by a number or a pair), mirrored left to right, then turned."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x:g} {y:g}) rotate({angle:g}) scale({-sx if flip else sx:g} {sy:g})"
    return group(drawing, transform=transform, **attributes)


def mirrored(drawing, axis=0):
    """The drawing together with its mirror image about x = axis."""
    return group(place(drawing, 2 * axis, flip=True), drawing)


def fill(shape, paint, **attributes):
    """A flat shape without an outline."""
    return group(_paths(shape), fill=paint, **attributes)


def line(shape, paint=INK, width=3, **attributes):
    """A round-ended stroke along a shape."""
    style = {"fill": "none", "stroke_linecap": "round", "stroke_linejoin": "round", **attributes}
    return group(_paths(shape), stroke=paint, stroke_width=width, **style)


def outlined(shape, paint, outline=3, ink=INK):
    """A flat shape with an outline that lies wholly outside it."""
    return (line(shape, ink, 2 * outline) if outline else "") + fill(shape, paint)


def cord(shape, paint, width, outline=3, ink=INK):
    """An outlined stroke: a string, a stick, a handle."""
    return line(shape, ink, width + 2 * outline) + line(shape, paint, width)


def cel(shape, colour, *details, depth=6, outline=3, ink=INK, dark=None, light=None):
    """The house style: an outlined shape in three tones, lit from the upper left.

    `depth` is the width of the shadow along the lower right; `details` are painted on top, clipped to the silhouette.
    """
    def shifted(paint, amount):
        return fill(shape, paint, transform=f"translate({amount * 0.75:g} {amount:g})")

    lit = clip(shape, shifted(colour, depth * 0.5), shift=(-depth * 0.75, -depth))
    inside = clip(shape, shifted(light or highlight(colour), -depth), lit, details)
    return outlined(shape, dark or shadow(colour), outline, ink) + inside


def clip(shape, *parts, shift=None):
    """The parts, cut to a shape that may be shifted by (x, y)."""
    transform = f"translate({shift[0]:g} {shift[1]:g})" if shift else None
    return group(parts, clip_path=Reference("clipPath", _paths(shape), transform=transform))


def masked(mask, *parts):
    """The parts, showing where the drawing `mask` is white."""
    area = {"maskUnits": "userSpaceOnUse", "x": -8192, "y": -8192, "width": 16384, "height": 16384}
    return group(parts, mask=Reference("mask", _join(mask), **area))


def blur(radius, *parts):
    """The parts out of focus. Slow over large areas: prefer a radial gradient for a glow."""
    effect = element("feGaussianBlur", stdDeviation=radius)
    area = {"x": "-50%", "y": "-50%", "width": "200%", "height": "200%"}
    return group(parts, filter=Reference("filter", effect, color_interpolation_filters="sRGB", **area))


def contoured(width, *parts):
    """The parts over one more outline, which runs round all of them together."""
    silhouette = group(parts, filter=Reference("filter", element("feFlood", flood_color=INK)
                                               + element("feComposite", in2="SourceAlpha", operator="in")))
    return group((place(silhouette, *polar(0, 0, width, angle)) for angle in range(0, 360, 30)), parts)


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A gradient, from top to bottom unless told. A stop is a colour, (offset, colour) or (offset, colour, opacity).

    Points are fractions of the painted shape's bounds, or drawing units when `absolute`.
    """
    return Reference("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                     gradientUnits="userSpaceOnUse" if absolute else None)


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    """A gradient from the centre outwards; stops and points as for `linear`."""
    return Reference("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius,
                     gradientUnits="userSpaceOnUse" if absolute else None)


def glow(x, y, radius, colour=WHITE, opacity=1.0):
    """A soft round light."""
    paint = radial((0, colour, opacity), (0.35, colour, opacity * 0.6), (0.7, colour, opacity * 0.16), (1, colour, 0))
    return element("circle", cx=x, cy=y, r=radius, fill=paint)


def meander(x, y, width, height, paint, weight=None):
    """A Greek key border that fills a strip with a whole number of turns, and tiles left to right."""
    count = max(1, round(width / (height * 1.25)))
    across, down = width / count / 5, height / 4
    key = ((0, 4), (0.5, 4), (0.5, 0), (4.5, 0), (4.5, 2.7), (3.1, 2.7), (3.1, 1.35), (1.8, 1.35), (1.8, 4), (5, 4))
    points = [(x + (5 * turn + u) * across, y + v * down) for turn in range(count) for u, v in key]
    return line(polyline(points), paint, weight or height / 6.5, stroke_linecap="butt", stroke_linejoin="miter")


def _join(parts):
    if parts is None or isinstance(parts, str):
        return parts or ""
    return "".join(_join(part) for part in parts)


def _paths(shape):
    return "".join(f'<path d="{data}"/>' for data in ([shape] if isinstance(shape, str) else shape))


def _stops(stops):
    text = ""
    for i, stop in enumerate(stops):
        offset, colour, *opacity = (i / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        text += element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)
    return text
