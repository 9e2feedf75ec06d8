"""Silhouettes, as SVG path data. Coordinates have y down; angles are degrees, clockwise from the right.

Wherever points are asked for, they may be (x, y) pairs or one string such as "0,0 40,-10 80,0! 40,30", in which a "!"
(or a third item in a pair) marks a sharp corner of an otherwise smooth curve.
"""

import math


def parse(points):
    """Points in either form as a list of (x, y, sharp)."""
    if isinstance(points, str):
        return [(*map(float, word.rstrip("!").split(",")), word.endswith("!")) for word in points.split()]
    return [(point[0], point[1], len(point) > 2 and bool(point[2])) for point in points]


def polar(x, y, radius, angle):
    """The point at a distance and angle from (x, y)."""
    return x + radius * math.cos(math.radians(angle)), y + radius * math.sin(math.radians(angle))


def blob(points):
    """A closed smooth curve through the points."""
    return _spline(parse(points), closed=True) + "Z"


def curve(points):
    """An open smooth curve through the points."""
    return _spline(parse(points), closed=False)


def symmetric(points, axis=0):
    """A blob from its right half, given from the top to the bottom, mirrored about x = axis."""
    half = parse(points)
    return blob(half + [(2 * axis - x, y, sharp) for x, y, sharp in reversed(half) if x != axis])


def polyline(points):
    """Straight lines through the points."""
    return "M" + "L".join(_pair(point) for point in parse(points))


def polygon(points, radius=0):
    """A closed polygon whose corners are rounded over `radius`."""
    if not radius:
        return polyline(points) + "Z"
    corners = parse(points)
    steps = []
    for before, corner, after in zip(corners[-1:] + corners, corners, corners[1:] + corners[:1]):
        steps.append(f"{_pair(_towards(corner, before, radius))}Q{_pair(corner)} "
                     f"{_pair(_towards(corner, after, radius))}")
    return "M" + "L".join(steps) + "Z"


def box(x, y, width, height, radius=0):
    """A rectangle from its top left corner."""
    if not radius:
        return polygon([(x, y), (x + width, y), (x + width, y + height), (x, y + height)])
    r = min(radius, width / 2, height / 2)
    arc, across, down = f"a{r:g},{r:g} 0 0 1 ", width - 2 * r, height - 2 * r
    return (f"M{x + r:g},{y:g}h{across:g}{arc}{r:g},{r:g}v{down:g}{arc}{-r:g},{r:g}"
            f"h{-across:g}{arc}{-r:g},{-r:g}v{-down:g}{arc}{r:g},{-r:g}Z")


def oval(x, y, rx, ry=None, angle=0):
    """An ellipse about (x, y), or a circle when only one radius is given."""
    arc = f"A{rx:g},{rx if ry is None else ry:g} {angle:g} 0 1 "
    start, end = _pair(polar(x, y, -rx, angle)), _pair(polar(x, y, rx, angle))
    return f"M{start}{arc}{end}{arc}{start}Z"


def star(x, y, outer, inner, tips=5, angle=-90, radius=0):
    """A star with its first tip at `angle`."""
    return polygon([polar(x, y, inner if i % 2 else outer, angle + 180 * i / tips) for i in range(2 * tips)], radius)


def leaf(x, y, length, angle, width=None):
    """A pointed leaf or feather that grows from (x, y)."""
    middle, bulge = polar(x, y, length * 0.45, angle), width or length * 0.42
    return (f"M{x:g},{y:g}Q{_pair(polar(*middle, bulge, angle - 90))} {_pair(polar(x, y, length, angle))}"
            f"Q{_pair(polar(*middle, bulge, angle + 90))} {x:g},{y:g}Z")


def scallop(points, bulge=0.6):
    """A cloud, fleece or bush: an arc between each pair of points, given clockwise. 0.5 bulges most, 1 hardly."""
    corners = parse(points)
    arcs = ""
    for start, end in zip(corners, corners[1:] + corners[:1]):
        radius = math.dist(start[:2], end[:2]) * bulge
        arcs += f"A{radius:.2f},{radius:.2f} 0 0 1 {_pair(end)}"
    return f"M{_pair(corners[0])}{arcs}Z"


def tube(points, widths):
    """A limb, horn or tail: a smooth round-ended band along the points, with a width at each (0 for a tip)."""
    spine = parse(points)
    left, right, caps = [], [], []
    for i, ((x, y, _), width) in enumerate(zip(spine, widths)):
        before, after = spine[max(i - 1, 0)], spine[min(i + 1, len(spine) - 1)]
        heading = math.degrees(math.atan2(after[1] - before[1], after[0] - before[0]))
        left.append((*polar(x, y, width / 2, heading - 90), not width))
        right.append((*polar(x, y, width / 2, heading + 90), not width))
        caps.append([polar(x, y, width / 2 if i else -width / 2, heading)] if width else [])
    return blob(caps[0] + left + caps[-1] + right[::-1])


def spiral(x, y, radius, turns=1.75, angle=0, clockwise=True):
    """An open volute that winds inwards from `angle`."""
    steps = round(turns * 8)
    sense = 45 if clockwise else -45
    return curve([polar(x, y, radius * (1 - 0.88 * i / steps), angle + sense * i) for i in range(steps + 1)])


def _pair(point):
    return f"{point[0]:.2f},{point[1]:.2f}"


def _towards(start, end, distance):
    share = min(0.5, distance / (math.dist(start[:2], end[:2]) or 1))
    return start[0] + (end[0] - start[0]) * share, start[1] + (end[1] - start[1]) * share


def _spline(points, closed):
    """Cubic segments whose handles follow the neighbours' direction and scale with their own segment's length."""
    count = len(points)

    def handle(i, step):
        here, other = points[i % count], points[(i + step) % count]
        if here[2] or not (closed or 0 < i < count - 1):
            return here
        ahead, behind = _towards(here, other, 1e-3), _towards(here, points[(i - step) % count], 1e-3)
        heading = math.degrees(math.atan2(ahead[1] - behind[1], ahead[0] - behind[0]))
        return polar(here[0], here[1], math.dist(here[:2], other[:2]) * 0.37, heading)

    segments = (f"C{_pair(handle(i, 1))} {_pair(handle(i + 1, -1))} {_pair(points[(i + 1) % count])}"
                for i in range(count if closed else count - 1))
    return f"M{_pair(points[0])}" + "".join(segments)
