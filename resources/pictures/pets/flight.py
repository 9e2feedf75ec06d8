"""The wing beat, and the wings that follow it."""

import math
from dataclasses import dataclass

from kit.palette import shadow
from kit.shapes import blob, curve, polar, tube
from kit.svg import cel, group, line, place


@dataclass(frozen=True)
class Beat:
    """A moment of the cycle: `phase` runs from 0 to 1 and starts with the wings up."""

    phase: float

    def wave(self, delay=0.0):
        """From 1 to -1 and back in a cycle; what trails behind the wings has a delay."""
        return math.cos(2 * math.pi * (self.phase - delay))

    def bob(self, drawing, height=6):
        """The downstroke lifts the body."""
        return place(drawing, 0, height * self.wave(0.05))


def plump(shape, colour, *details, depth=9, outline=4.5):
    return cel(shape, colour, *details, depth=depth, outline=outline)


def feathered_wing(beat, length, colour, tips, feathers=5, sweep=54, rest=0):
    """A wing that grows to the left from the origin. Its feathers fan out on the downstroke and trail its movement."""
    spread, drag = 15 + 3 * beat.wave(0.25), -9 * beat.wave(0.25)
    width = length * 1.35 / feathers
    fan = []
    for i in range(feathers):
        share = i / (feathers - 1)
        root = (-length * (0.42 - 0.36 * share), -length * 0.1 * (1 - share))
        angle = 186 - spread * 4.6 * share - drag * (1 - share)
        reach = length * (0.5 - 0.16 * share)
        fan.append(cel(tube([root, polar(*root, reach * 0.62, angle), polar(*root, reach, angle)],
                            (width * 0.7, width, width * 0.6)), tips, depth=4, outline=3.6))
    coverts = blob([(x * length, y * length)
                    for x, y in ((0.1, 0), (-0.06, -0.16), (-0.38, -0.22), (-0.62, -0.14), (-0.48, 0.06), (-0.26, 0.17),
                                 (-0.02, 0.17))])
    marks = line([curve([polar(x * length, y * length, length * 0.07, angle) for angle in (70, 140, 210)])
                  for x, y in ((-0.38, -0.08), (-0.24, 0), (-0.1, 0.03))], shadow(colour, 1.5), 2.5)
    return place(group(fan[::-1], cel(coverts, colour, marks, depth=5, outline=3.6)), angle=rest + sweep * beat.wave())


def leathery_wing(beat, length, colour, bone, sweep=30, rest=10):
    """A bat's wing that grows to the left from the origin."""
    drag = -14 * beat.wave(0.25)
    wrist = (-length * 0.42, -length * 0.3)
    tips = [polar(*wrist, length * reach, angle - drag * share) for reach, angle, share in
            ((0.62, 168, 1), (0.62, 128, 0.8), (0.62, 88, 0.4))] + [(4, length * 0.24)]
    skin = f"M4,-8L{wrist[0]:g},{wrist[1]:g}Q{tips[0][0] * 0.8:g},{wrist[1] - 12:g} {tips[0][0]:g},{tips[0][1]:g}"
    for (x0, y0), (x1, y1) in zip(tips, tips[1:]):
        skin += f"Q{(x0 + x1) * 0.35 + wrist[0] * 0.3:g},{(y0 + y1) * 0.35 + wrist[1] * 0.3:g} {x1:g},{y1:g}"
    fingers = (line([curve([wrist, tip]) for tip in tips[1:3]], bone, 4)
               + line(curve([(4, -8), (*wrist, 1), tips[0]]), bone, 9))
    return place(plump(skin + "Z", colour, fingers, depth=6), angle=rest + sweep * beat.wave())
