"""What lies behind and around texts: dialogs, frames, title plaques, dimmers and progress bars.

The lettering is white, so every ground here is dark or mid-toned.
"""

from kit.outputs import picture
from kit.palette import GOLD, INK, MARBLE, SKY, TERRACOTTA, TURQUOISE, WHITE, highlight, shadow
from kit.shapes import box, oval, polygon, polyline, star
from kit.svg import cel, clip, fill, group, line, linear, meander, mirrored, outlined, place, radial
from pictures.interface.emblems import laurel, volute
from pictures.interface.style import ABYSS, BRASS, DEEP, GRASS, sunburst

SEA_GLOW = radial((0, "#2478c2"), (0.6, DEEP), (1, "#0e366e"), centre=(0.5, 0.42), radius=0.75)


def wreath(x, y, radius, opacity):
    """A faint watermark."""
    return place(mirrored(laurel(radius, 98, 232, 8, radius * 0.36, SKY, outline=0)), x, y, opacity=opacity)


def rosette(x, y, radius):
    return cel(oval(x, y, radius), GOLD, fill(star(x, y, radius * 0.82, radius * 0.42, 8, radius=2), shadow(GOLD, 1.4)),
               outlined(oval(x, y, radius * 0.28), TURQUOISE, 1.6), depth=3)


def dialog():
    """A marble frame with a meander, round a deep blue field. 1024 by 600, with a rosette in each corner."""
    field = box(38, 38, 948, 524, 10)
    sides = place(meander(0, 0, 504, 16, TERRACOTTA, 3), 29, 48, angle=90)
    return group(
        cel(box(4, 4, 1016, 592, 24), MARBLE, depth=5, outline=4),
        (meander(48, y, 928, 16, TERRACOTTA, 3) for y in (13, 571)), mirrored(sides, 512),
        outlined(field, SEA_GLOW, 3),
        clip(field, wreath(512, 300, 190, 0.06), line(field, ABYSS, 16, opacity=0.35)),
        line(box(49, 49, 926, 502, 6), GOLD, 2, opacity=0.55),
        (rosette(x, y, 21) for x in (26, 998) for y in (26, 574)),
    )


def column():
    """The portico's left column."""
    flutes = line([polyline([(x, 150), (x, 612)]) for x in (29, 46, 63, 80)], shadow(MARBLE, 1.3), 6)
    return group(cel(polygon("18,110 90,110 95,640 13,640"), MARBLE, flutes, depth=12, outline=4),
                 cel(box(4, 626, 100, 24, 11), MARBLE, depth=5, outline=4),
                 cel(box(8, 94, 92, 32, 6), MARBLE, depth=5, outline=4),
                 place(volute(MARBLE, 4), 92, 118), place(volute(MARBLE, 4), 16, 118, flip=True))


def portico():
    """A temple front round a window. Its beam and its step hide the rows that scroll out of a list. The beam's key
    stops short of its right end, where the coin counter stands."""
    return group(
        mirrored(column(), 640),
        fill(box(0, 94, 1280, 20), linear((0, ABYSS, 0.5), (1, ABYSS, 0))),
        outlined(box(-10, -10, 1300, 104), linear(shadow(TERRACOTTA), TERRACOTTA), 4),
        meander(0, 22, 950, 40, highlight(TERRACOTTA, 0.25), 6),
        line(polyline("956,16 956,68"), highlight(TERRACOTTA, 0.25), 6),
        outlined(box(-10, 86, 1300, 8), BRASS, 3),
        outlined(box(-10, 650, 1300, 80), linear(MARBLE, shadow(MARBLE)), 4),
        fill(box(0, 650, 1280, 6), WHITE), meander(0, 671, 1280, 32, DEEP, 5),
    )


def sunlit_ground():
    return fill(box(0, 0, 1280, 720), SEA_GLOW) + sunburst(640, 380, 900, SKY, 0.16, 18)


def dusk_ground():
    ground = radial((0, "#1d3f80"), (1, "#070f2e"), radius=0.72)
    return fill(box(0, 0, 1280, 720), ground) + sunburst(640, 360, 860, SKY, 0.09, 18)


def pause_bar():
    """One tile of the pause panel's bar; it repeats upwards."""
    return group(fill(box(0, 0, 228, 144), linear("#0e366e", "#1b68b0", end=(1, 0))),
                 fill(box(217, 0, 8, 144), ABYSS, opacity=0.3),
                 outlined(box(228, -9, 25, 162), MARBLE, 3),
                 place(meander(0, 0, 144, 14, TERRACOTTA, 2.6), 247.5, 0, angle=90))


def carousel_frame():
    """A slim frame that lies over a carousel and shades the slides where they leave it."""
    edge = box(7, 7, 242, 498, 22)
    shade = fill(box(7, 7, 46, 498), linear((0, ABYSS, 0.6), (0.4, ABYSS, 0.2), (1, ABYSS, 0), end=(1, 0)))
    return group(clip(edge, mirrored(shade, 128)), line(edge, INK, 14), line(edge, BRASS, 8.5),
                 line(edge, WHITE, 2, opacity=0.45), (rosette(x, y, 12) for x in (16, 240) for y in (16, 496)))


def carousel_arrow():
    return cel(polygon("38,33 6,5 6,61", 5), GOLD, depth=3, outline=3)


def row():
    """The plate behind a list row or a small title."""
    plate = box(9, 9, 238, 110, 22)
    return group(outlined(box(4, 4, 248, 120, 27), BRASS, 3.5), outlined(plate, linear("#2277c4", "#123f7d"), 1.5),
                 fill(box(15, 14, 226, 44, 17), linear((0, WHITE, 0.22), (1, WHITE, 0.02))))


def tray():
    """The deep, brass-rimmed tray that holds the ranking rows of a round's report. Its ends keep their shape."""
    edge = box(4, 4, 504, 120, 22)
    return group(fill(edge, linear((0, ABYSS, 0.82), (1, DEEP, 0.82))), line(edge, INK, 7), line(edge, BRASS, 4),
                 line(box(10, 10, 492, 108, 17), WHITE, 1.5, opacity=0.3))


def title_ribbon():
    """A swallow-tailed banner."""
    tail = cel(polygon("4,30 52,30 52,123 4,123 17,77", 4), shadow(TERRACOTTA, 1.3), depth=4, outline=4)
    cloth = box(30, 5, 260, 110, 12)
    hems = (fill(box(30, y, 260, 5), GOLD) for y in (12, 103))
    return group(mirrored(tail, 160), outlined(cloth, linear("#f08448", TERRACOTTA, "#b9452a"), 4), hems)


def corner_tab():
    """The plate behind the lives and the messages."""
    plate = box(4, 3, 248, 81, 20)
    return fill(plate, linear((0, DEEP, 0.9), (1, ABYSS, 0.9))) + line(plate, INK, 6) + line(plate, BRASS, 3)


def speech_balloon():
    """Its tail points down and left, at the speaker."""
    body = [box(12, 8, 744, 262, 46), polygon("34,200 130,262 8,312", 6)]
    return line(body, INK, 15) + outlined(body, ABYSS, 5, MARBLE)


def task_plaque():
    """A pediment over the slot, 368 by 62, that the game fills in thirds. The plinth's rim goes on under the slot as it
    does beside it, down to the picture's foot: the game stands the foot a little above the screen's edge."""
    slot = box(72, 58.5, 368, 62, 3)
    branch = place(laurel(62, 104, 204, 4, 28), 92, 62)
    return group(
        mirrored(branch, 256), cel(polygon("256,12 452,52 60,52", 6), MARBLE, depth=3),
        fill(polygon("256,21 386,47 126,47", 3), TERRACOTTA), cel(star(256, 33, 15, 7.5, radius=2), GOLD, depth=2,
                                                                  outline=2),
        cel(box(62, 50, 388, 76, 8), MARBLE, depth=3, outline=2), outlined(slot, linear(ABYSS, DEEP), 2.5),
    )


def portrait_frame():
    """A brass rim round a friend's picture. The picture fills 112 of its 128 pixels, so the rim hides the square's
    corners and the rounded outside fits the round ends of a row."""
    return group(line(box(8, 8, 112, 112, 16), BRASS, 12), line(box(2, 2, 124, 124, 22), INK, 3),
                 line(box(14, 14, 100, 100, 10), INK, 2))


def marble_band():
    """The fill of the task plaque, and the banner of a finished task: pale, because the game tints it rose and blue."""
    stone = linear("#fff3d6", (0.5, "#f3dfb8"), (0.5, "#ead2a4"), "#d9bb8a")
    return group(fill(box(0, 0, 64, 128), stone), fill([box(0, 0, 64, 7), box(0, 117, 64, 7)], GOLD),
                 fill([box(0, 7, 64, 1.5), box(0, 115.5, 64, 1.5), box(0, 124, 64, 4)], INK))


def score_track():
    groove = box(9, 11, 750, 50, 16)
    return outlined(box(3, 4, 762, 64, 22), BRASS, 3) + outlined(groove, linear(ABYSS, DEEP), 2)


def score_fill():
    """As high as the track, so its margins are what keeps it in the groove."""
    return group(fill(box(5, 12, 746, 48, 15), linear(highlight(GRASS), GRASS, shadow(GRASS, 1.4))),
                 fill(box(14, 16, 728, 15, 7), WHITE, opacity=0.3))


def flat(colour, opacity=1):
    return fill(box(0, 0, 16, 16), colour, opacity=opacity)


def outputs():
    yield picture("shopbg.png", 1280, 750, dialog, view=(0, 0, 1024, 600))
    yield picture("selpanel.png", 1280, 720, portico)
    yield picture("selpanelbg.png", 960, 540, sunlit_ground, view=(0, 0, 1280, 720))
    yield picture("gameoverbg.png", 960, 540, dusk_ground, view=(0, 0, 1280, 720))
    yield picture("pausebg.png", 512, 288, pause_bar, view=(0, 0, 256, 144))
    yield picture("selectbg.png", 256, 512, carousel_frame)
    yield picture("buttons/carousel_arrow.png", 88, 132, carousel_arrow, view=(0, 0, 44, 66))
    yield picture("titlebg.png", 256, 128, row)
    yield picture("buttons/titlebg2.png", 320, 128, title_ribbon)
    yield picture("friendspanel.png", 512, 128, tray)
    yield picture("shopmenu/sydan_tausta.png", 256, 88, corner_tab)
    yield picture("speechballoon.png", 768, 320, speech_balloon)
    yield picture("taskprogress.png", 512, 128, task_plaque)
    yield picture("taskprogressbar.png", 64, 128, marble_band)
    yield picture("portraitframe.png", 128, 128, portrait_frame)
    yield picture("levelbar.png", 768, 72, score_track)
    yield picture("levelbar2.png", 756, 72, score_fill)
    yield picture("fadeout.png", 16, 16, flat, "#040b22")
    yield picture("scorebg.png", 16, 16, flat, DEEP)
    yield picture("whitebg.png", 16, 16, flat, WHITE)
    yield picture("whitetransparent.png", 16, 16, flat, WHITE, 0.12)
