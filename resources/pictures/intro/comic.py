"""The story: a ufo carries off the hero's bird and the village's savings, and he follows it on the rope of his swing.

The intro's camera moves over each panel, so where things stand matters; each panel says what it relies on.
"""

from kit.outputs import picture
from kit.palette import GOLD, INDIGO, INK, ORANGE, PINK, SKY, VIOLET, WHITE, WOOD
from kit.shapes import blob, box, curve, leaf, oval, polar, polygon, symmetric
from kit.svg import cel, fill, glow, group, line, linear, place, radial
from pictures.characters.beasts import CROC, CYCLOPS, KITTEN, TAURUS
from pictures.characters.faces import BLISS, BOLD, GLUM, HAPPY, SHOCKED
from pictures.characters.heroes import ARTEMIS, HERKULES, HERO, lasso
from pictures.characters.immortals import POSEIDON
from pictures.characters.poses import Pose, figure
from pictures.intro import stage
from pictures.intro.stage import HEIGHT, WIDTH
from pictures.pets.birds import chick
from pictures.pets.flight import Beat
from pictures.round import flyers, masonry
from pictures.round.coins import coin

CHEERING = Pose((176, 52), (4, -52), 14, -14, -8)
REELING = Pose((190, 30), (-8, -30), 4, -26, -14)
SEATED = Pose((160, 50), (20, -50), -52, -74, -6)
DROOPING = Pose((112, -14), (58, -74), 4, -4, 7)
SWINGING = Pose((168, 24), (-8, -18), 52, 16, -8)


def standing(character, x, ground, scale, pose=Pose(), mood=None, flip=False, armed=False):
    drawing = group(fill(oval(0, 212, 140, 22), "#1c5a30", opacity=0.3),
                    figure(character, pose, mood, character.prop() if armed else None))
    return place(drawing, x, ground - 212 * scale, scale, flip=flip)


def ufo(x, y, scale, angle=0):
    return place(place(flyers.ufo(0), -160, -90), x, y, scale, angle)


def beam(x, y, scale, angle, length, *cargo):
    """A ufo with its beam on; the cargo is placed from the ufo's centre."""
    light = fill(polygon([(-52, 40), (52, 40), (60 + length * 0.36, length), (-60 - length * 0.36, length)]),
                 linear((0, "#eaffd0", 0.95), (0.7, "#b8ffd8", 0.5), (1, "#b8ffd8", 0)))
    return place([light, cargo, ufo(0, 0, 1)], x, y, scale, angle)


def coins(*places):
    return group(place(coin(), x, y, scale, x * 7) for x, y, scale in places)


def feather(x, y, scale, angle):
    return place(cel(leaf(0, 0, 70, -90, 30), GOLD, line("M0,0V-52", ORANGE, 3), depth=5, outline=3.5), x, y, scale,
                 angle)


def feast_day():
    """The camera starts at the bottom right, drifts to the swing, and only then draws back to show the top right."""
    post = group(stage.column(3, masonry.plain_drum), masonry.block(box(-58, 430, 116, 16, 8)),
                 masonry.block(box(-68, 446, 136, 26, 4)))
    gate = group([place(post, x, 162) for x in (-182, 182)], masonry.arch())
    swing = group(stage.rope("-174,-470 -174,110", 14), stage.rope("174,-470 174,110", 14),
                  cel(box(-206, 86, 412, 34, 14), WOOD, outline=6), figure(HERO, SEATED, BLISS))
    heart = cel(symmetric("0,-10! 14,-24 28,-8 0,26!"), PINK, depth=5)
    return group(stage.seascape(stage.NOON, 600, (230, 150), ((440, 210, 0.7), (1300, 130, 0.8), (1600, 380, 0.6)),
                                ((230, 0.9),)),
                 ufo(1668, 118, 0.85, -14), stage.cloud(1760, 190, 1.05),
                 stage.meadow("-60,800! 300,750 900,760 1500,716 2110,690! 2110,1100! -60,1100!",
                              (0, 830, WIDTH, 1020)),
                 place(stage.grove(), 1960, 770, 0.82), place(swing, 800, 620, 0.66), place(gate, 800, 232, 1.08),
                 place(chick(Beat(0)), 1150, 440, 0.68, -8, flip=True), place(heart, 1092, 352, 0.9, -14),
                 standing(CYCLOPS, 1560, 830, 0.68, mood=HAPPY, flip=True, armed=True),
                 standing(POSEIDON, 1830, 950, 0.62, mood=BLISS, flip=True, armed=True),
                 place(stage.treasure_jar(), 1400, 860, 0.8), stage.sparkles((1350, 730, 24), (1456, 748, 17)),
                 standing(ARTEMIS, 1210, 940, 0.56, CHEERING, HAPPY, flip=True),
                 standing(KITTEN, 1620, 996, 0.42, CHEERING, BLISS, flip=True),
                 standing(HERKULES, 340, 930, 0.62, armed=True))


def the_raid():
    """Seen for under two seconds while the camera pulls back from the middle."""
    cargo = group(place(chick(Beat(0), SHOCKED), -26, 150, 0.52, -22), place(stage.treasure_jar(), 72, 246, 0.36, 28),
                  coins((84, 150, 0.17), (-70, 250, 0.2), (-8, 290, 0.17), (40, 92, 0.13)),
                  feather(-100, 196, 0.45, -50), stage.sparkles((-60, 86, 10), (116, 196, 9), (-118, 290, 11)))
    return group(fill(box(0, 0, WIDTH, HEIGHT), radial(VIOLET, INDIGO, radius=0.7)), stage.rays(1024, 260, WHITE, 0.1),
                 glow(1024, 260, 620, SKY, 0.6), beam(1024, 226, 2.3, -4, 380, cargo),
                 place(figure(HERO, REELING, SHOCKED), 440, 900, 1.15, -10),
                 place(figure(KITTEN, REELING, SHOCKED), 1620, 950, 1, 10, flip=True))


def the_getaway():
    """The camera pans from the left to the right, through the middle two thirds of the height."""
    cargo = group(place(chick(Beat(0.1), SHOCKED), 10, 130, 0.46, -20, flip=True),
                  place(stage.treasure_jar(), -30, 230, 0.36, -125))
    return group(stage.seascape(stage.EVENING, 660, (1330, 620), ((520, 220, 0.9), (1150, 150, 0.7), (1900, 420, 0.7)),
                                ((1960, 0.5),)),
                 stage.sea_column(1760, 700, 2, 0.3), stage.sea_column(1560, 740, 2, 0.44, masonry.doric_capital),
                 stage.sea_column(1330, 810, 2, 0.62, masonry.leafy_capital), stage.sea_column(1110, 900, 2, 0.86),
                 line([curve(f"{x},{y + 70} {x + 130},{y + 22} {x + 260},{y}")
                       for x, y in ((1130, 250), (1080, 310), (1170, 350))],
                      WHITE, 7, opacity=0.7),
                 beam(1590, 300, 1.05, 16, 320, cargo),
                 coins((1450, 560, 0.36), (1370, 520, 0.4), (1280, 490, 0.44), (1180, 482, 0.48), (1072, 496, 0.52)),
                 stage.meadow("-60,750! 400,740 860,780 950,860 900,1100! -60,1100!", (0, 860, 860, 1020)),
                 standing(TAURUS, 400, 800, 0.72, REELING, SHOCKED), standing(CROC, 220, 900, 0.6, REELING, SHOCKED),
                 standing(ARTEMIS, 560, 890, 0.58, REELING, SHOCKED),
                 standing(HERO, 790, 850, 0.64, Pose(far_arm=(-4, -10)), SHOCKED))


def close_up(backdrop, hero, *foreground):
    """The camera closes in on (1174, 366), where the fourth panel dissolves into the fifth: the two must line up."""
    return group(backdrop,
                 stage.meadow("-60,900! 700,870 1500,890 1760,960 1780,1100! -60,1100!", (0, 950, 1700, 1020)),
                 place(stage.column(5, masonry.doric_capital), 300, 120, 1.5), place(hero, 1120, 660, 1.42), foreground)


def evening_sea():
    return stage.seascape(stage.EVENING, 740, (1700, 720), ((680, 200, 1), (1720, 230, 0.8)), ((680, 0.8),))


def left_behind():
    tear = cel(blob("1128,462! 1142,492 1128,506 1114,492"), SKY, depth=5, outline=4)
    plank = place(cel(box(-170, -16, 340, 32, 12), WOOD, outline=6), 680, 930, angle=-8)
    return close_up(evening_sea(), figure(HERO, DROOPING, GLUM, feather(6, -10, 1.7, 14)), tear, plank,
                    stage.rope("820,906 760,850 640,880 540,850 420,930 520,980"), ufo(1790, 470, 0.2, 14),
                    stage.sparkles((1826, 450, 18)))


def the_idea():
    backdrop = group(evening_sea(), glow(1150, 380, 1100, GOLD), stage.rays(1150, 380, stage.SUNLIGHT, 0.4))
    return close_up(backdrop, figure(HERO, Pose(far_arm=(6, -62)), BOLD, lasso()),
                    stage.sparkles((820, 220, 44), (1500, 200, 56), (1580, 330, 28), (760, 380, 26)))


def the_chase():
    """The camera closes in on (774, 512)."""
    x, y, scale, lean = 660, 610, 0.74, -24
    hand_x, hand_y = SWINGING.far_hand()
    hand = polar(*polar(x, y, hand_x * scale, lean), hand_y * scale, lean + 90)
    cargo = place(chick(Beat(0.1), SHOCKED), 0, 140, 0.6, -10, flip=True)
    swoosh = line([curve(f"{left},{top} {left + 110},{top + 120} {left + 270},{top + 190}")
                   for left, top in ((190, 440), (200, 540), (270, 620))],
                  WHITE, 9, opacity=0.75)
    return group(stage.seascape(stage.DAWN, 760, (1480, 640), ((420, 200, 1), (1300, 130, 0.7), (1860, 480, 0.7)),
                                ((300, 0.8),)),
                 stage.sea_column(1800, 810, 3, 0.42, masonry.doric_capital),
                 stage.sea_column(1520, 880, 4, 0.62, masonry.leafy_capital), stage.sea_column(1130, 1010, 5, 1.08),
                 beam(1660, 170, 0.8, 14, 260, cargo), swoosh, stage.rope([hand, (1084, 240)]),
                 cel(oval(1084, 240, 13), GOLD),
                 coins((880, 730, 0.66), (1000, 730, 0.66), (1120, 700, 0.66), (1232, 640, 0.62), (1326, 556, 0.56),
                       (1404, 462, 0.5), (1470, 372, 0.42)),
                 place(figure(HERO, SWINGING, HAPPY), x, y, scale, lean),
                 stage.sparkles((940, 660, 22), (1290, 690, 18)))


def vignette():
    return fill(box(0, 0, 512, 256), radial((0.62, INK, 0), (0.84, INK, 0.2), (1, INK, 0.55), radius=0.72))


def outputs():
    for number, panel in enumerate((feast_day, the_raid, the_getaway, left_behind, the_idea, the_chase), 1):
        yield picture(f"intro/{number}_512x1024.jpg", WIDTH, HEIGHT, panel)
    yield picture("intro/introvignette.png", 512, 256, vignette)
