"""What the characters are built from.

Each piece is drawn about its centre and must stay inside the box that the ragdoll stretches it over. The character's
size counts as 200 units, so that the boxes are the same for all.
"""

from dataclasses import dataclass
from typing import Callable

from kit.outputs import picture
from kit.palette import GOLD, INK, LEATHER, shadow
from kit.shapes import blob, box, curve, oval, polar, tube
from kit.svg import cel, clip, contoured, cord, fill, group, line, outlined, place

BOXES = {"head": (200, 192), "torso": (164, 200), "arm": (200, 80), "leg": (80, 200), "tail": (280, 108)}
SHOULDER = -70  # Along an arm, whose elbow is at the origin.
FIST = 66
HIP = (-8, -72)
PIXELS_PER_UNIT = 0.75
CONTOUR = 5  # A round shows the pieces so small that their own outlines would be thinner than a column's.


def piece(name, kind, draw, *args, pixels_per_unit=PIXELS_PER_UNIT):
    """Declares the picture of one of the ragdoll's pieces."""
    width, height = BOXES[kind]
    view = (-width / 2 - CONTOUR, -height / 2 - CONTOUR, width + 2 * CONTOUR, height + 2 * CONTOUR)
    return picture(name, round(width * pixels_per_unit), round(height * pixels_per_unit),
                   lambda: contoured(CONTOUR, draw(*args)), view=view)


def part(shape, colour, *details, depth=10, **tones):
    """A main shape of a body piece."""
    return cel(shape, colour, *details, depth=depth, outline=5.5, **tones)


def trim(shape, colour, *details, depth=4):
    """A small shape on top of a main one."""
    return cel(shape, colour, *details, depth=depth, outline=4)


def creases(colour, *curves, width=4):
    """Folds of cloth, strands of hair or lines of muscle, in a darker tone of the colour."""
    return line([curve(points) for points in curves], shadow(colour, 2), width)


def belt(y, half_width, colour=LEATHER, buckle=GOLD):
    return (trim(blob(f"{-half_width},{y - 10}! 6,{y - 5} {half_width},{y - 10}! {half_width},{y + 8}! 6,{y + 13} "
                      f"{-half_width},{y + 8}!"), colour) + trim(oval(14, y + 4, 12), buckle))


def fist(colour):
    """A clenched human hand, knuckles forward."""
    knuckles = line("M76,-7H92M76,9H92", INK, 3.5)
    shapes = [blob("42,0 50,-21 76,-24 92,-10 92,12 76,26 50,22"), tube("56,-12 66,-24", (22, 18))]
    return part(shapes, colour, knuckles, depth=7)


@dataclass(frozen=True)
class Arm:
    """An arm that reaches to the right. `sleeve` is drawn over the upper arm, `cuff` is the colour of a wristband.

    A beast's arm keeps the same joints but not the same outline: `grip` draws its hand from its colour, and `gear` is
    worn over the wrist.
    """

    skin: str
    biceps: float = 42
    wrist: float = 34
    cuff: str = None
    sleeve: str = ""
    markings: str = ""
    hand: str = None
    grip: Callable = fist
    gear: str = ""

    def draw(self, bend=0):
        upper = tube([(SHOULDER, 0), (-38, 0), (0, 0)], (min(self.biceps, 48), self.biceps, self.wrist + 2))
        fore = tube([polar(0, 0, reach, bend) for reach in (0, 22, 52)],
                    (self.wrist + 2, (self.biceps + self.wrist) / 2 + 1, self.wrist))
        return group(part([upper, fore], self.skin, self.markings, depth=8), self.sleeve, self.draw_hand(bend))

    def draw_hand(self, bend=0):
        """The hand and what is worn on the wrist, where `draw` puts them."""
        cuff = self.cuff and trim(box(20, -self.wrist / 2 - 5, 24, self.wrist + 10, 5), self.cuff)
        return place([self.grip(self.hand or self.skin), cuff, self.gear], angle=bend)


def leg_shape(thigh=46, calf=36):
    """A bare leg with its foot pointing to the right."""
    return [tube([HIP, (-6, -36), (-6, 0), (-11, 30), (-12, 66)],
                 (min(thigh, 44), thigh, calf + 2, calf + 2, calf - 6)),
            blob("-30,72 -14,56 8,64 30,72 33,88! -29,88!")]


def sandalled_leg(skin, straps=LEATHER, thigh=46, calf=36, greave=None):
    shape = leg_shape(thigh, calf)
    laces = cord("M-36,28L14,46M-36,46L14,28M-36,62H10M12,62L4,88", straps, 6, 2)
    armour = greave and trim(blob("-28,4 -4,-12! 18,4 12,34 7,58! -29,58! -32,30"), greave, depth=7)
    return group(part(shape, skin, laces, depth=8), armour, trim(box(-32, 85, 67, 9, 4), straps, depth=2))


def booted_leg(skin, boot, cuff):
    shape = leg_shape(44, 34)
    return group(part(shape, skin, depth=8), clip(box(-40, 14, 80, 90), part(shape, boot, line("M-32,86H34", INK, 7))),
                 trim(box(-33, 6, 47, 20, 9), cuff))


def clawed_leg(skin, claws, *markings, thigh=56):
    toes = [outlined(oval(x, 85, 7, 6), claws, 3) for x in (0, 14, 28)]
    return group(part(leg_shape(thigh, 44), skin, markings), toes)


def neck(skin):
    return part(box(-20, -93, 46, 40, 14), shadow(skin, 0.7), depth=4)


@dataclass(frozen=True)
class Character:
    """The drawings of a character. `head` takes a mood; `prop` is held upright about the origin in the portrait."""

    name: str
    head: Callable
    torso: Callable
    arm: Arm
    leg: Callable
    tail: Callable = None
    prop: Callable = None
    giant: bool = False


def blush(x, y, radius=13, colour="#ff6f6f"):
    return fill(oval(x, y, radius, radius * 0.62), colour, opacity=0.4)
