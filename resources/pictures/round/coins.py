"""The five coins. The dearer ones are enamelled, each in its own colour, so that their worth reads at speed."""

from kit.outputs import picture
from kit.palette import AEGEAN, EMERALD, GOLD, RED, VIOLET, WHITE, highlight
from kit.shapes import box, leaf, oval, polar, polygon, scallop, spiral, star, symmetric, tube
from kit.svg import cel, clip, fill, glow, group, line, place

DEEP_GOLD = "#c9780f"
PALE_GOLD = "#fff0a0"


def lyre(paint):
    arms = [tube([(side * x, y) for x, y in ((3, 19), (17, 10), (15, -6), (12, -17), (20, -23))], (10, 9, 7, 6, 5))
            for side in (-1, 1)]
    return (fill(arms + [box(-11, 20, 22, 6, 3), box(-15, -16, 30, 4, 2)], paint)
            + line("M-6,-14V16M0,-14V16M6,-14V16", paint, 2))


def palm(paint):
    fronds = [leaf(2, -8, 27, angle, 10) for angle in (-205, -165, -120, -65, -15, 25)]
    return fill(fronds + [tube("2,-8 -2,8 0,24", (5, 7, 9)), oval(0, 25, 15, 4)], paint)


def column(paint):
    flutes = [box(x, -10, 6, 29) for x in (-11.5, -3, 5.5)]
    volutes = line([spiral(15, -15, 8, 1.2), spiral(-15, -15, 8, 1.2, 180, False)], paint, 3.4)
    return fill(flutes + [box(-17, 21, 34, 6, 2), box(-15, -23, 30, 10, 2)], paint) + volutes


def temple(paint):
    columns = [box(x, -5, 6, 21) for x in (-21, -9, 3, 15)]
    return fill(columns + [polygon("-29,-8 0,-27 29,-8", 3), box(-25, 18, 50, 6, 2)], paint)


def owl(paint):
    body = symmetric("0,-20! 12,-22 21,-28! 22,-10 21,8 12,23 0,27")
    eyes = oval(-9.5, -8, 8) + oval(9.5, -8, 8) + oval(-9.5, -8, 3.6) + oval(9.5, -8, 3.6)
    return fill(body + eyes + polygon("-4,2 4,2 0,10"), paint, fill_rule="evenodd")


def coin(emblem=lyre, enamel=None, fluted=False, outline=4):
    """A coin of radius 58 about the origin."""
    edge = scallop([polar(0, 0, 52, angle) for angle in range(0, 360, 24)], 0.62) if fluted else oval(0, 0, 53)
    field = enamel or "#f7a81b"
    beads = fill([oval(*polar(0, 0, 45.5, angle), 1.9) for angle in range(0, 360, 15)], DEEP_GOLD)
    face = cel(oval(0, 0, 37), field, place(emblem("#00000048"), 1.5, 2.5), emblem(PALE_GOLD), depth=-4, outline=2,
               ink=DEEP_GOLD, light=highlight(field, 0.6))
    glint = clip(edge, fill(polygon("-60,6 6,-60 26,-60 -60,26"), WHITE, opacity=0.2))
    return group(cel(edge, GOLD, beads, face, depth=5, outline=outline, light=PALE_GOLD), glint,
                 fill(star(-31, -33, 13, 3, 4), WHITE))


COINS = {
    "raha1_128": (lyre,),
    "raha_palmu128": (palm, EMERALD),
    "raha_pylvas128": (column, AEGEAN),
    "raha_talo128": (temple, RED),
    "raha2_128": (owl, VIOLET, True),
}


# The round stretches a coin's picture over a body wider than the hero's head, so the coin itself takes the middle of
# it and a glow the rest: the hero and the targets among the coins still read first.
COIN_SCALE = 0.6


def glowing_coin(*look):
    halo = glow(0, 0, 64, PALE_GOLD, 0.55)
    return group(halo, place(coin(*look, outline=6.5), scale=COIN_SCALE))


def outputs():
    for name, look in COINS.items():
        yield picture(f"coins/{name}.png", 128, 128, glowing_coin, *look, view=(-64, -64, 128, 128))
    # Menus show a coin by itself, filling its picture.
    yield picture("coins/coin_icon.png", 128, 128, coin, view=(-64, -64, 128, 128))
