"""The picture between scenes. The game puts the wordmark at its top left and a line of text low in the middle, and a
narrow screen cuts its left side, so the hero swings on the right."""

import random

from kit.outputs import picture
from kit.palette import AEGEAN, MARBLE, SKY, TERRACOTTA, WHITE, mix, shadow
from kit.shapes import blob, box, curve, oval, polygon, polyline, scallop, tube
from kit.svg import cel, clip, fill, glow, group, line, linear, place
from pictures.characters.heroes import HERO
from pictures.characters.poses import Pose, figure
from pictures.interface.emblems import rope
from pictures.interface.style import sunburst, twinkle
from pictures.round import flyers
from pictures.round.coins import coin

VIEW = (0, 0, 1280, 720)
HORIZON = 500
SUN = (640, 400)
SWINGING = Pose(near_arm=(168, 26), far_arm=(-16, -26), near_leg=66, far_leg=28, nod=-14)
CLIFF = "#e0a872"
OLIVE_GROVE = "#6fb548"
WALL_SHADE = "#cfdcf0"


def cloud():
    shape = [oval(-70, 0, 36), oval(-14, -22, 52), oval(50, -4, 40), box(-134, 0, 268, 40, 20)]
    return clip(shape, fill(shape, "#d6ecfb"), place(fill(shape, WHITE), -8, -14))


def sky():
    air = linear("#1f86e0", (0.45, "#62c4f4"), (0.8, "#bdeef6"), "#fff2c4")
    clouds = ((110, 372, 1.0), (570, 100, 0.8), (1230, 420, 1.2), (400, 440, 0.6), (930, 462, 0.55))
    return group(fill(box(0, 0, 1280, HORIZON), air), sunburst(*SUN, 900, WHITE, 0.3, 20), glow(*SUN, 260, "#fff6c8"),
                 fill(oval(*SUN, 54), "#fffdf0"), (place(cloud(), x, y, size) for x, y, size in clouds))


def sea():
    rng = random.Random(3)
    ripples = []
    for _ in range(110):
        depth = rng.random() ** 1.5
        x, y = rng.gauss(SUN[0], 120 + 380 * depth), HORIZON + 6 + 214 * depth
        ripples.append(fill(oval(x, y, rng.uniform(14, 40) * (0.5 + depth), 1 + 2 * depth), WHITE, opacity=0.4))
    islands = [blob("690,502! 760,474 810,478 860,456 930,476 1010,502!"), blob("330,502! 420,468 480,482 560,502!")]
    return group(fill(islands, "#8cc4dc"),
                 fill(box(0, HORIZON, 1280, 220), linear("#5fe0dc", (0.4, "#20a8dc"), "#1268c0")),
                 ripples)


def house(width, height, domed=False):
    dome = group(fill(f"M{-width * 0.36},{-height}a1,1 0 0 1 {width * 0.72},0Z", AEGEAN),
                 fill(oval(-width * 0.12, -height - width * 0.22, 5, 2.5, -35), SKY)) if domed else ""
    openings = [box(-width * 0.3, -19, 10, 19, 4), box(width * 0.06, -height + 9, 8, 10, 3)]
    return group(dome, fill(box(-width / 2, -height, width, height, 4), WALL_SHADE),
                 fill(box(-width / 2, -height, width * 0.76, height, 4), WHITE), fill(openings, AEGEAN))


def cypress(height):
    return cel(tube([(0, -6), (0, -height * 0.35), (0, -height)], (12, height * 0.28, 0)), "#2f8f58",
               depth=5, outline=0, light="#56b064")


def headland(shape, turf, *cracks):
    return group(cel(shape, CLIFF, line([curve(crack) for crack in cracks], shadow(CLIFF, 1.2), 7),
                     place(fill(turf, shadow(CLIFF, 1.6)), 0, 10), fill(turf, OLIVE_GROVE), depth=24, outline=0,
                     light="#a4d860"))


def village():
    rock = blob("-40,470! 90,476 190,520 262,574 300,640 350,690! 150,712 -40,706!")
    turf = scallop("-60,440 340,440 300,596 236,590 180,604 116,584 52,600 -10,580", 0.8)
    houses = ((40, 482, 56, 46, False), (104, 496, 58, 52, True), (166, 526, 50, 38, False), (22, 540, 58, 40, False),
              (92, 556, 62, 42, False), (216, 568, 46, 36, True), (152, 578, 48, 32, False))
    return group(fill(scallop("-40,690 300,676 366,686 330,708 250,718 160,726 60,726", 0.9), WHITE, opacity=0.8),
                 headland(rock, turf, "60,630 68,660 62,690", "160,636 172,670", "246,626 266,668"),
                 place(cypress(84), 4, 490), place(cypress(64), 200, 540),
                 (place(house(*look), x, y) for x, y, *look in houses))


def temple():
    def marble(shape, *details):
        return cel(shape, MARBLE, *details, depth=4, outline=0, light=WHITE)

    return group(fill(box(-70, -84, 140, 76), mix(shadow(MARBLE, 2), AEGEAN, 0.3)),
                 (marble(box(x - 8, -84, 16, 76)) for x in range(-70, 71, 28)),
                 marble(box(-86, -98, 172, 16, 2)), marble(polygon("-100,-96 0,-136 100,-96", 3)),
                 fill(polygon("-64,-102 0,-127 64,-102"), TERRACOTTA), marble(box(-88, -12, 176, 9, 2)),
                 marble(box(-98, -4, 196, 10, 2)))


def acropolis():
    rock = blob("1320,590! 1180,586 1070,596 1036,650 990,724! 1320,724!")
    turf = scallop("1000,560 1340,560 1330,622 1260,634 1190,622 1120,636 1050,624", 0.8)
    return group(headland(rock, turf, "1090,664 1078,704", "1180,660 1184,710"), place(cypress(110), 1266, 606),
                 place(temple(), 1164, 598, 0.82))


def gull():
    return fill(blob("0,4! -16,-6 -34,-2! -16,-14 0,-3! 16,-14 34,-2! 16,-6"), WHITE)


def swing():
    """The hero on his rope under a balloon, heading for a string of coins."""
    x, y = SWINGING.far_hand()
    line_up = rope(polyline([(x, y), (x + 190, y - 170)]), 17, outline=5)
    wake = (fill(tube(points, (0, 6, 2)), WHITE, opacity=0.7)
            for points in ("600,230 670,292 770,326", "630,170 680,214 740,240", "690,340 730,358 770,368"))
    coins = (place(coin(), x, y, size, x % 30 - 15) for x, y, size in ((1046, 392, 0.5), (1122, 362, 0.53),
                                                                     (1192, 312, 0.56)))
    return group(wake, place([line_up, figure(HERO, SWINGING)], 880, 288, 0.68, 12),
                 place(flyers.balloon(), 1196, 56, 0.62, 24), coins, twinkle(1232, 268, 16), twinkle(1086, 340, 10))


def scene():
    gulls = (place(gull(), x, y, size, -10) for x, y, size in ((520, 240, 0.9), (470, 290, 0.6), (700, 70, 0.7)))
    return group(sky(), sea(), village(), acropolis(), gulls, swing())


def outputs():
    yield picture("loadingscene.jpg", 1600, 900, scene, view=VIEW)
    yield picture("loadingscene_low.jpg", 640, 360, scene, view=VIEW)
