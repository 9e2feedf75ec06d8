"""The round buttons, the square ones of the online services, and the bars behind button texts."""

from kit.outputs import picture
from kit.palette import (EMERALD, GOLD, INDIGO, INK, LEAF, MARBLE, ORANGE, PINK, RED, SKY, TERRACOTTA, TURQUOISE,
                         VIOLET, WHITE, shadow)
from kit.shapes import blob, box, curve, oval, polar, polygon, polyline, star
from kit.svg import cel, fill, group, line, mirrored, outlined, place
from pictures.interface.emblems import TICK, bust, heart, trophy
from pictures.interface.style import (AZURE, CREAM, DULL, GRASS, disc, emblem_picture, embossed, embossed_line, slab,
                                      twinkle)

SOCIAL_BLUE = "#4a6fe0"


def play():
    return embossed(polygon("-18,-33 35,-2 -18,29", 9))


def kids_play():
    """A smiling play sign under a rainbow."""
    face = group(fill([oval(-6, -4, 2.6, 3.6), oval(7, -4, 2.6, 3.6)], INK), line(curve("-5,5 0.5,9 6,5"), INK, 2.4),
                 fill([oval(-11.5, 4, 3.2, 2.2), oval(13, 3, 3.2, 2.2)], PINK))
    return place(embossed(polygon("-19,-32 36,0 -19,32", 12)) + face, 0, 1)


def rainbow():
    colours = (RED, ORANGE, GOLD, LEAF, AZURE, VIOLET, PINK)
    return group(fill(oval(0, 42, 84 - 10 * i), colour) for i, colour in enumerate(colours))


def pause():
    return embossed([box(x, -26, 16, 48, 5) for x in (-22, 6)])


def close():
    return embossed_line([polyline("-18,-20 18,16"), polyline("18,-20 -18,16")], 14)


def back():
    return embossed(polygon("-36,-2 -2,-33 -2,-15 30,-15 30,11 -2,11 -2,29", 5))


def home():
    """A temple front."""
    columns = [box(x - 4.5, -8, 9, 28) for x in (-19, 0, 19)]
    return embossed([polygon("0,-36 37,-11 -37,-11", 4), *columns, box(-30, 18, 60, 9, 3)]) + line(
        [polyline("-26,-9 26,-9"), polyline("-26,17 26,17")], INK, 2.6) + fill(oval(0, -21, 3.6), INK)


def info():
    return embossed([oval(0, -26, 8.5), polygon("-13,-10 8,-10 8,19 14,19 14,29 -14,29 -14,19 -8,19 -8,0 -13,0", 3)])


def question():
    return embossed_line(curve("-15,-17 -1,-29 15,-18 7,-5 0,6"), 12) + embossed(oval(0, 27, 7))


def gear():
    teeth = [polar(0, -2, radius, 45 * i + turn) for i in range(8)
             for radius, turn in ((25, -15), (35, -10), (35, 10), (25, 15))]
    return embossed(polygon(teeth, 3)) + outlined(oval(0, -2, 8), shadow(AZURE), 3.2)


def speaker(waves=True):
    cone = embossed(polygon("-33,-14 -19,-14 2,-32 2,28 -19,10 -33,10", 5))
    return cone + (embossed_line([curve("13,-12 17,-2 13,8"), curve("24,-22 32,-2 24,18")], 5, outline=2.8)
                   if waves else "")


def notes():
    return embossed([polygon("-13,-25 25,-34 25,-19 -13,-10", 3), box(-13, -22, 7, 40), box(18, -28, 7, 39),
                     oval(-18, 19, 12, 9.5, -20), oval(13, 12, 12, 9.5, -20)])


def struck_out(symbol):
    return symbol + embossed_line(polyline("-28,26 28,-30"), 7, RED, 2.8)


def task_scroll():
    """A scroll with a tick."""
    rolls = (cel(box(-30, y, 60, 12, 6), MARBLE, depth=3) for y in (-35, 21))
    return group(cel(box(-24, -28, 48, 54), CREAM, depth=3), rolls,
                 place(embossed_line(TICK, 12, GRASS, 4), 0, -2, 0.6))


def podium():
    """The winners' steps under a star."""
    return group(cel(box(-33, 5, 22, 22, 2), CREAM, depth=3), cel(box(11, 12, 22, 15, 2), CREAM, depth=3),
                 cel(box(-12, -6, 24, 33, 2), CREAM, line(polyline("-4,5 1,1 1,19"), TERRACOTTA, 4.5), depth=3),
                 cel(star(0, -25, 17, 8.5, radius=2.5), GOLD, depth=2.5))


def medal():
    ribbon = cel(polygon("-25,-35 -8,-35 10,-6 -7,-2", 2), RED, line(polyline("-17,-36 2,-4"), CREAM, 4), depth=2)
    return mirrored(ribbon) + cel(oval(0, 12, 22), GOLD, fill(oval(0, 12, 16.5), shadow(GOLD)),
                                  fill(star(0, 12.5, 15, 7, radius=2), CREAM), depth=3)


def gamepad():
    body = blob("0,-20 24,-23 37,-6 40,18 29,23 15,10 -15,10 -29,23 -40,18 -37,-6 -24,-23")
    keys = [oval(27, -10, 4.2), oval(16, -2, 4.2)]
    return group(embossed(body), line([polyline("-28,-6 -13,-6"), polyline("-20.5,-13.5 -20.5,1.5")], INK, 5.5),
                 outlined(keys, TERRACOTTA, 1.6))


def friends():
    return place(bust(SKY), 18, -7, 0.88) + place(bust(CREAM), -12, 0)


def video():
    holes = [box(x - 3, y, 6, 5, 1.5) for x in range(-28, 29, 14) for y in (-25, 20)]
    return group(outlined(box(-38, -29, 76, 58, 7), INDIGO, 3.2), fill(holes, CREAM),
                 fill(box(-34, -16, 68, 32, 3), SKY), outlined(polygon("-8,-12 14,0 -8,12", 3), WHITE, 2.4))


def round_button(colour, symbol):
    return disc(colour) + symbol()


def square_button(colour, symbol):
    return place(slab(124, 124, 26, colour, edge=3.4), -62, -62) + place(symbol(), 0, -3, 1.08)


def recommendation():
    """Friends who love the game."""
    return group(place(square_button(SOCIAL_BLUE, friends), -8, 10, 0.82), place(heart(6), 33, -34, 0.5, 14),
                 twinkle(-44, -50, 8))


ROUND_BUTTONS = {
    "button_play": (GRASS, play),
    "button_close": (RED, close),
    "button_exit": (TERRACOTTA, back),
    "button_menu": (TERRACOTTA, home),
    "button_info": (AZURE, info),
    "button_question": (AZURE, question),
    "button_options": (AZURE, gear),
    "button_sounds": (AZURE, speaker),
    "button_sounds_off": (DULL, lambda: struck_out(place(speaker(waves=False), 10))),
    "button_music": (AZURE, notes),
    "button_music_off": (DULL, lambda: struck_out(notes())),
    "button_achievementsGOLD": (ORANGE, task_scroll),
    "button_scorelist_global": (VIOLET, podium),
    "google_achiements": (TURQUOISE, medal),
    "leaderboards4": (AZURE, lambda: place(trophy(), 0, 0, 0.74)),
}


def outputs():
    for name, (colour, symbol) in ROUND_BUTTONS.items():
        yield emblem_picture(f"buttons/{name}.png", 256, round_button, colour, symbol)
    yield emblem_picture("buttons/button_play_kidsmode.png", 256, lambda: disc(SKY, rainbow()) + kids_play())
    # The round shows this one at a fixed scale: its size here is its size on a screen 914 high.
    yield emblem_picture("buttons/button_pause.png", 116, round_button, AZURE, pause)
    yield emblem_picture(["buttons/google.png", "buttons/googleicon.png"], 256, square_button, EMERALD, gamepad)
    yield emblem_picture("facebook_button.png", 320, square_button, SOCIAL_BLUE, friends)
    yield emblem_picture("facebook_like_button.png", 320, recommendation)
    yield emblem_picture("vungleplay.png", 192, square_button, ORANGE, video)
    yield picture("buttons/buttonbg.png", 384, 160, slab, 384, 160, 46, GRASS, 6)
    yield picture("shopmenu/upgrade11.png", 368, 160, slab, 368, 160, 42, ORANGE, 6)
