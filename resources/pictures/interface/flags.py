"""The language buttons: a simplified flag beside the language's own name. A flag is drawn 90 by 60."""

from kit.outputs import picture
from kit.palette import GOLD, INK, MARBLE, WHITE
from kit.shapes import box, oval, polyline, symmetric
from kit.svg import clip, element, fill, group, line, linear, outlined, place

NAVY = "#1f3f94"
CRIMSON = "#dc2a35"
GREEN = "#179347"
SHIELD = symmetric("0,-9! 8,-9! 8,3 0,11")


def upright(*colours):
    return group(fill(box(30 * i, 0, 90, 60), colour) for i, colour in enumerate(colours))


def british():
    saltire = [polyline("0,0 90,60"), polyline("90,0 0,60")]
    cross = [polyline("45,0 45,60"), polyline("0,30 90,30")]
    return upright(NAVY) + line(saltire, WHITE, 12) + line(saltire, CRIMSON, 4) + line(cross, WHITE, 20) + line(
        cross, CRIMSON, 12)


def spanish():
    arms = group(outlined(SHIELD, WHITE, 1, CRIMSON),
                 clip(SHIELD, fill([box(-8, -9, 8, 9), box(0, 0, 8, 12)], CRIMSON)),
                 fill(box(-6, -14, 12, 3.5, 1.5), CRIMSON))
    return upright(CRIMSON) + fill(box(0, 15, 90, 30), GOLD) + place(arms, 28, 31, 0.85)


def german():
    return group(fill(box(0, 20 * i, 90, 60), colour) for i, colour in enumerate(("#26201f", CRIMSON, GOLD)))


def portuguese():
    arms = line(oval(0, 0, 13), GOLD, 4.5) + outlined(SHIELD, CRIMSON, 1.2, WHITE) + place(
        fill(SHIELD, WHITE) + fill(oval(0, 0, 3.5), NAVY), scale=0.55)
    return upright(GREEN) + fill(box(36, 0, 54, 60), CRIMSON) + place(arms, 36, 30)


def finnish():
    return upright(WHITE) + fill([box(25, 0, 16, 60), box(0, 22, 90, 16)], NAVY)


LANGUAGES = {
    "EN": ("English", british),
    "FR": ("Français", lambda: upright(NAVY, WHITE, CRIMSON)),
    "ES": ("Español", spanish),
    "IT": ("Italiano", lambda: upright(GREEN, WHITE, CRIMSON)),
    "DE": ("Deutsch", german),
    "PT": ("Português", portuguese),
    "FI": ("Suomi", finnish),
}


def tile(name, flag):
    plate = box(-8, -8, 272, 76, 14)
    cloth = box(0, 0, 90, 60, 8)
    gloss = linear((0, WHITE, 0.4), (0.45, WHITE, 0.08), (0.45, NAVY, 0), (1, NAVY, 0.16))
    lettering = element("text", name, font_family="Dosis", font_weight=800, font_size=37, text_anchor="middle",
                        fill=INK)
    return group(outlined(plate, linear(WHITE, MARBLE), 2.6), outlined(cloth, WHITE, 1.2), clip(cloth, flag()),
                 fill(cloth, gloss), place(lettering, 177, 42))


def outputs():
    for code, (name, flag) in LANGUAGES.items():
        yield picture(f"languages/button_{code}.png", 420, 126, tile, name, flag, view=(-12, -12, 280, 84))
