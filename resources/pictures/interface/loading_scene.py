"""The picture between scenes. The game puts the wordmark at its top left and a line of text low in the middle, and a
narrow screen cuts its left side, so the hero swings on the right."""

from random import Random

from kit.outputs import picture
from kit.palette import WHITE
from kit.shapes import box, polyline, tube
from kit.svg import fill, glow, group, linear, place
from pictures.characters.heroes import HERO
from pictures.characters.poses import Pose, figure
from pictures.interface.emblems import rope
from pictures.interface.style import sunburst, twinkle
from pictures.levels import coast
from pictures.levels.air import cumulus, hazed, veil
from pictures.levels.buildings import temple
from pictures.levels.effects import gull
from pictures.levels.land import bluff, peak
from pictures.levels.plants import cypress, flowering
from pictures.levels.water import reflected, ripples, surf
from pictures.round import flyers
from pictures.round.coins import coin

VIEW = (0, 0, 1280, 720)
HORIZON = 500
SUN = (640, 400)
SWINGING = Pose(near_arm=(168, 26), far_arm=(-16, -26), near_leg=66, far_leg=28, nod=-14)
SUNLIGHT = "#fff6c8"


def sky(rng):
    air = linear("#1f86e0", (0.45, "#62c4f4"), (0.8, "#bdeef6"), "#fff2c4")
    clouds = ((60, 420, 260), (570, 130, 220), (1220, 470, 300), (400, 460, 170), (930, 484, 150))
    summits = [peak(rng, x, width, height, coast.OLYMPUS, snow) for x, width, height, snow in
               ((470, 260, 56, None), (980, 280, 60, None), (850, 300, 104, WHITE))]
    return group(fill(box(0, 0, 1280, HORIZON), air), sunburst(*SUN, 900, WHITE, 0.3, 20), glow(*SUN, 260, SUNLIGHT),
                 glow(*SUN, 90), (cumulus(rng, *spot, WHITE, coast.CLOUD_SHADE) for spot in clouds),
                 place(summits, 0, HORIZON))


def sea(rng):
    return group(fill(box(0, HORIZON, 1280, 220), linear("#5fe0dc", (0.4, "#20a8dc"), "#1268c0")),
                 veil(SUN[0], HORIZON, 200, 150, SUNLIGHT, 0.45),
                 ripples(rng, HORIZON + 4, 720, 90, WHITE, 0.4, 24, 0, 1280),
                 ripples(rng, HORIZON + 4, 620, 36, SUNLIGHT, 0.7, 22, SUN[0] - 70, SUN[0] + 70))


def village():
    rng = Random(12)
    land = hazed(coast.HAZE, {0: 0.1}, coast.village_island(rng), coast.mill_sails())
    return place(reflected(100, land) + surf(rng, 214, 930, WHITE, 4), -280, 650, 0.76)


def acropolis(rng):
    cliffs = (bluff(rng, x, width, height, coast.CLIFF, coast.TURF)
              for x, width, height in ((1240, 150, 122), (1120, 140, 118), (1030, 90, 64), (1190, 120, 50)))
    return place([cypress(1262, -124, 130, coast.PINES), place(temple(coast.WHITEWASH), 1156, -128, 0.8), cliffs,
                  flowering(rng, 1034, -76, 24, coast.PINES, "#ffa0c4", WHITE)], 0, 724)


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
    rng = Random(3)
    gulls = (place(gull(frame), x, y, size, -10)
             for frame, x, y, size in ((0, 520, 240, 0.9), (12, 460, 296, 0.6), (26, 740, 70, 0.7)))
    return group(sky(rng), sea(rng), village(), acropolis(rng), gulls, swing())


def outputs():
    yield picture("loadingscene.jpg", 1600, 900, scene, view=VIEW)
    yield picture("loadingscene_low.jpg", 640, 360, scene, view=VIEW)
