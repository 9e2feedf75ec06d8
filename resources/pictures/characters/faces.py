"""Eyes, mouths and moods, for a head that is turned three quarters to the right."""

from dataclasses import dataclass

from kit.palette import INK, WHITE, shadow
from kit.shapes import blob, box, curve, oval, tube
from kit.svg import clip, fill, group, line, outlined, place
from pictures.characters.anatomy import blush, part

THROAT = "#8c2230"
TONGUE = "#ff7f8a"
SKULL = blob("-62,-6 -42,-52 16,-64 66,-42 81,6 79,50 50,83 2,87 -44,62")


@dataclass(frozen=True)
class Mood:
    """`frown` tilts the brows in degrees, `lid` is the share of the eye that is shut, `look` moves the pupils."""

    mouth: str = "laugh"
    frown: float = 0
    lid: float = 0
    look: tuple = (0.22, 0)
    pupil: float = 1


HAPPY = Mood(frown=-5)
BOLD = Mood("grin", frown=15, lid=0.14)
SLY = Mood("smile", frown=9, lid=0.2)
SERENE = Mood("smile", frown=-6, lid=0.36)
BLISS = Mood("laugh", frown=-10, lid=1)
SHOCKED = Mood("gasp", frown=-20, look=(0.2, -0.25), pupil=0.6)
GLUM = Mood("pout", frown=-22, lid=0.22, look=(0.2, 0.2))


def eye(x, y, rx, ry, iris, mood, skin, lash=0):
    """`lash` is -1 or 1 for a lash flicked to the left or right."""
    if mood.lid >= 1:
        return line(curve([(x - rx, y + 5), (x, y - ry * 0.4), (x + rx, y + 5)]), INK, 6)
    ball = oval(x, y, rx, ry)
    px, py, size = x + mood.look[0] * rx, y + mood.look[1] * ry + 1, rx * 0.7 * mood.pupil
    gaze = group(fill(oval(px, py, size, size * 1.2), iris), fill(oval(px, py, size * 0.62, size * 0.78), "#24140c"),
                 fill(oval(px - size * 0.34, py - size * 0.5, size * 0.36), WHITE))
    edge = y - ry + 2 * ry * mood.lid
    lid = outlined(box(x - rx - 4, edge - 2 * ry, 2 * rx + 8, 2 * ry), shadow(skin, 0.7), 4) if mood.lid else ""
    flick = [(x, y - ry), (x + lash * rx * 0.8, y - ry * 0.6), (x + lash * (rx + 12), y - ry * 0.85)]
    return group(fill(tube(flick, (7, 11, 0)), INK) if lash else None, outlined(ball, WHITE, 3.2),
                 clip(ball, gaze, lid))


def brows(left, right, y, mood, colour, weight=8):
    def brow(x, tilt):
        return place(fill(tube("-15,2 0,-2 15,2", (weight * 0.75, weight, weight * 0.75)), colour), x, y, angle=tilt)

    return brow(left, mood.frown) + brow(right, -mood.frown)


def mouth(x, y, mood, scale=1):
    """About 50 wide, with its upper lip at (x, y)."""
    if mood.mouth == "smile":
        drawing = line(curve("-22,0 -2,11 20,3") + "M-26,3L-19,-4", INK, 4.5)
    elif mood.mouth == "pout":
        drawing = line(curve("-16,14 0,5 16,13"), INK, 4.5)
    elif mood.mouth == "grin":
        shape = blob("-26,-3! 0,3 24,0! 14,16 -10,17")
        drawing = outlined(shape, WHITE, 3.6) + clip(shape, line("M-10,0V20M7,0V20", "#c9c2c8", 2))
    else:
        shape = blob("-25,-2! 0,2 23,-1! 14,19 -10,21") if mood.mouth == "laugh" else oval(0, 10, 13, 14)
        drawing = outlined(shape, THROAT, 3.6) + clip(shape, fill(oval(-2, 23, 15, 10), TONGUE),
                                                      fill(box(-22, -6, 44, 13 if mood.mouth == "laugh" else 7), WHITE))
    return place(drawing, x, y, scale)


def eyes(mood, skin, iris, brow, lashes=False, weight=8):
    """The eyes and brows of a human face."""
    return group(eye(6, 16, 17, 21, iris, mood, skin, -lashes), eye(55, 15, 14.5, 20, iris, mood, skin, int(lashes)),
                 brows(5, 56, -13, mood, brow, weight))


def human_face(mood, skin, iris, brow, *marks, lashes=False):
    """A bare head with an ear; hair goes behind and in front."""
    ear = part(oval(-52, 32, 15, 18), skin, line(curve("-48,24 -57,30 -51,40"), shadow(skin, 2), 3.5), depth=4)
    nose = line(curve("35,33 43,41 35,46"), shadow(skin, 2.6), 4)
    return group(part(SKULL, skin, blush(-16, 48), blush(70, 46, 10), marks), ear,
                 eyes(mood, skin, iris, brow, lashes, 6 if lashes else 8), nose,
                 mouth(27, 55, mood, 0.88 if lashes else 1))
