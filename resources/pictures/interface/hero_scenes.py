"""The small pictures that the hero poses for: two task illustrations and the window's icon."""

from kit.palette import GOLD, SKY, WHITE
from kit.shapes import box, oval, polar, polygon, symmetric, tube
from kit.svg import cel, clip, group, line, linear, outlined, place
from pictures.characters.faces import SHOCKED
from pictures.characters.heroes import HERO
from pictures.characters.poses import Pose, figure
from pictures.interface.style import AZURE, GILT, emblem_picture, sunburst, twinkle

TUCKED = Pose(near_arm=(160, 30), far_arm=(10, -30), near_leg=40, far_leg=-50)
FLAILING = Pose(near_arm=(-172, 48), far_arm=(-8, -48))


def somersault():
    sweep = tube([polar(0, 0, 52, angle) for angle in range(70, 311, 30)], (1, 3, 4, 5, 6, 7, 8, 9, 9))
    tip = polygon([polar(0, 0, 62, 308), polar(0, 0, 51, 332), polar(0, 0, 40, 308)], 2)
    return group(cel([sweep, tip], GOLD, depth=2.5, outline=2),
                 place(place(figure(HERO, TUCKED), 0, 70), 3, 5, 0.15, 125),
                 twinkle(52, 8, 8), twinkle(42, 40, 6))


def ducking():
    """Up to his belt in a splash."""
    crown = symmetric("0,30 7,34 15,30 21,20 27,21 29,28 36,20 45,6 55,2 59,9 50,18 45,30 51,29 54,34 42,46! 0,52")
    drops = (cel(oval(x, y, size, size * 1.4, x * 0.6), SKY, depth=1.5, outline=1.5)
             for x, y, size in ((-54, -14, 3.6), (54, -16, 3.6), (-45, -36, 2.6), (47, -40, 2.6)))
    return group(cel(oval(0, 46, 58, 13), AZURE, line(oval(0, 44, 50, 10), SKY, 1.5), depth=3, outline=1.8),
                 clip(box(-64, -64, 128, 108), place(figure(HERO, FLAILING, SHOCKED), 0, 20, 0.215)),
                 outlined(crown, linear(WHITE, (0.45, SKY), AZURE), 1.8), drops)


def icon():
    face = box(-55, -55, 110, 110, 22)
    return group(outlined(box(-60, -60, 120, 120, 27), GILT), outlined(face, linear(SKY, AZURE), 1.5),
                 clip(face, sunburst(0, 0, 100, WHITE, 0.7), place(figure(HERO), 3, 72, 0.35, -3)))


def outputs():
    yield emblem_picture("flip2.png", 384, somersault)
    yield emblem_picture("water_hit_task.png", 384, ducking)
    yield emblem_picture("icon.png", 128, icon)
