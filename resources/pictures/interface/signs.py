"""Small signs of the menus: lives and letters, ticks, locks, markers and the spinner."""

from kit.outputs import picture
from kit.palette import GOLD, INK, MARBLE, ORANGE, RED, SKY, TURQUOISE, WHITE, mix, shadow
from kit.shapes import blob, box, oval, polar, polygon, polyline, symmetric
from kit.svg import cel, clip, fill, group, line, linear, mirrored, outlined, place
from pictures.interface.emblems import TICK, bust, heart, laurel, padlock
from pictures.interface.style import ABYSS, AZURE, CREAM, DEEP, DULL, GRASS, disc, emblem_picture, embossed_line, enamel

ARROW = polygon("-50,-15 4,-15 4,-34 53,0 4,34 4,15 -50,15", 6)
MARKER_COLOURS = {"green": GRASS, "red": RED, "blue": AZURE, "white": CREAM, "yellow": GOLD}


def plus(outline=7):
    return cel([box(-48, -17, 96, 34, 9), box(-17, -48, 34, 96, 9)], GRASS, depth=8, outline=outline)


def arrow(outline=3.2):
    return cel(ARROW, GOLD, line(polyline("-42,-8 -6,-8"), WHITE, 3.5, opacity=0.8), depth=5, outline=outline,
               dark=ORANGE)


def heart_with(badge):
    return place(heart(), -5, -8) + place(badge, 30, 32, 0.54)


def gift():
    """A present with a heart on it."""
    loop = cel(blob("0,-30! 14,-52 33,-50 30,-33"), GOLD, fill(oval(19, -41, 7, 3.5, -35), shadow(GOLD, 2)), depth=3)
    ribbon = fill(box(-9, -40, 18, 100), GOLD)
    return group(mirrored(loop), cel(box(-42, -14, 84, 68, 7), TURQUOISE, ribbon), cel(box(-49, -31, 98, 21, 6),
                 TURQUOISE, ribbon, depth=4), place(heart(6), 0, 22, 0.5))


def closed_letter():
    folds = line([polyline("-54,38 -14,0"), polyline("54,38 14,0")], shadow(MARBLE, 2), 3)
    return group(cel(box(-55, -38, 110, 76, 8), MARBLE, folds, outline=4),
                 outlined(polygon("-55,-37 55,-37 0,12", 7), CREAM), cel(oval(0, 6, 11), RED, depth=3, outline=2.5))


def open_letter():
    return group(outlined(polygon("-54,-12 0,-58 54,-12 54,50 -54,50", 7), shadow(MARBLE, 1.5), 4),
                 outlined(box(-38, -40, 76, 70, 5), WHITE), place(heart(5), 0, -12, 0.42),
                 cel(polygon("-54,-13 0,22 54,-13 54,54 -54,54", 6), MARBLE,
                     line(polyline("-54,54 0,20 54,54"), shadow(MARBLE, 2), 3), outline=3.5))


def task_done():
    """A tick on a medal, in a wreath."""
    return group(place(disc(GRASS), 0, -4, 0.76), place(mirrored(laurel(46, 96, 196, 5, 19, GOLD)), 0, -2),
                 place(embossed_line(TICK, 12), 0, -5, 0.92))


def task_open():
    """The empty setting that waits for the medal."""
    ring = oval(0, 0, 46)
    return group(fill(ring, ABYSS, opacity=0.75), line(ring, INK, 15), line(ring, linear(CREAM, DULL), 8),
                 line(TICK, DEEP, 11))


def exclamation():
    return group(cel(symmetric("0,8 30,16 36,44 17,138 0,148"), RED, line(polyline("-17,34 -12,76"), WHITE, 7,
                     opacity=0.7), depth=9, outline=7), cel(oval(0, 192, 23), RED, depth=7, outline=7))


def spinner():
    """Beads that swell clockwise, the way it turns."""
    return group(outlined(oval(*polar(0, 0, 45, 36 * i), 4.5 + 0.8 * i), mix(GOLD, WHITE, i / 9), 2.6)
                 for i in range(10))


def stranger():
    """Stands in for a profile picture."""
    tile = box(-60, -60, 120, 120, 14)
    return outlined(tile, enamel(SKY), 3.5) + clip(tile, place(bust(CREAM, 1.8), 0, 6, 1.8))


def pip(colour):
    return cel(oval(0, 0, 48), colour, fill(oval(-16, -20, 15, 9, -35), WHITE, opacity=0.75), depth=12, outline=13)


def empty_pip():
    return outlined(oval(0, 0, 48), linear(ABYSS, DEEP), 13) + line(oval(0, 0, 46), SKY, 7, opacity=0.5)


def marker(colour):
    return cel(polygon("8,9 88,9 48,58", 9), colour, depth=6, outline=7)


def outputs():
    yield emblem_picture("shopmenu/heart2.png", 448, lambda: place(heart(), 0, 0, 1.12))
    yield emblem_picture("shopmenu/smallheart.png", 96, lambda: place(heart(6), 0, 0, 1.08))
    yield emblem_picture("shopmenu/plussign.png", 96, plus, 10)
    yield emblem_picture("shopmenu/sydan_plus128.png", 320, lambda: heart_with(plus()))
    yield emblem_picture("shopmenu/sydan_nuoli128.png", 320, lambda: heart_with(place(arrow(7), flip=True)))
    yield emblem_picture("shopmenu/lahja_sydan.png", 192, gift)
    yield emblem_picture("shopmenu/kirjekuori128.png", 192, open_letter)
    yield emblem_picture("shopmenu/kirjekuori_kiinni_128.png", 256, closed_letter)
    yield emblem_picture("shopmenu/menunib.png", 48, pip, CREAM)
    yield emblem_picture("shopmenu/tap1.png", 64, empty_pip)
    yield emblem_picture("shopmenu/tap2.png", 64, pip, GOLD)
    yield emblem_picture("achievement_icon.png", 320, task_done)
    yield emblem_picture("checkoff.png", 128, task_open)
    yield emblem_picture("loading.png", 192, spinner)
    yield emblem_picture("tabmenunoprofilepic.png", 128, stranger)
    yield picture("buttons/tounlock.png", 200, 240, padlock, view=(-50, -62, 100, 120))
    # A level card hangs it from 0.65 across and 0.8 up, which is where the shackle must be.
    yield picture("lock.png", 300, 300, padlock, view=(-97, -80, 150, 150))
    yield picture("notice.png", 96, 224, exclamation, view=(-48, 0, 96, 224))
    yield picture("tutorial_arrow.png", 348, 228, arrow, view=(-57, -38, 116, 76))
    for name, colour in MARKER_COLOURS.items():
        yield picture(f"{name}marker.png", 96, 64, marker, colour)
