"""What the game moves about in front of the scenery: gulls, splashes, rain, lightning, fireflies, blasts and ash."""

import math

from kit.outputs import job, picture
from kit.palette import WHITE
from kit.shapes import blob, box, oval, polar, polygon, scallop, tube
from kit.svg import cel, clip, fill, glow, group, line, linear, place
from pictures.levels.air import faded, veil

GULL_FRAMES = 29
GULL_GLIDE_FRAME = 23
GULL_COLUMNS = 6
GULL_SIZE = 96
SPRAY = "#c4f0fa"
SPRAY_RIM = "#58a8dc"


def gull(frame):
    """A gull flying right, about the origin. Its grey wings keep it apart from the clouds."""
    phase = 2 * math.pi * (frame - GULL_GLIDE_FRAME) / GULL_FRAMES + 0.6
    lift, trail = math.sin(phase), math.sin(phase - 0.5)

    def wing(sweep, colour):
        wrist, tip = (8 + sweep * 0.4, -2 - 22 * lift), (-20 + sweep, -2 - 22 * lift - 20 * trail)
        shape = blob([(12, 0, True), wrist, (*tip, True), (wrist[0] - 18, wrist[1] * 0.85 + 3), (-10, 2, True)])
        return clip(shape, fill(shape, colour), fill(oval(*tip, 11), "#3a4460"))

    body = blob("-38,-2! -16,-3 8,-5 20,-11 29,-7 29,1 16,9 -6,11 -24,5 -36,5!")
    return place([wing(20, "#6c80a4"), fill(polygon("28,-6 41,-1 28,0", 1), "#ffb040"),
                  clip(body, fill(body, "#8fa4c8"), place(fill(body, WHITE), 0, -4)),
                  fill(oval(23, -5, 1.5), "#3a4460"), wing(0, "#9cb0d0")],
                 0, 2 * lift)


def gull_corner(frame):
    return frame % GULL_COLUMNS * GULL_SIZE, frame // GULL_COLUMNS * GULL_SIZE


def gull_sheet():
    return group(place(gull(frame), *(side + GULL_SIZE / 2 for side in gull_corner(frame)))
                 for frame in range(GULL_FRAMES))


def write_gull_frames(path):
    frames = "".join('  <frame name="lokkiframe{}.png" x="{}" y="{}" width="{size}" height="{size}"/>\n'
                     .format(frame + 1, *gull_corner(frame), size=GULL_SIZE) for frame in range(GULL_FRAMES))
    path.write_text(f'<frames image="lokki.png">\n{frames}</frames>\n')


def droplet():
    return cel(blob("16,4! 24,14 25,22 16,28 7,22 8,14"), WHITE, depth=4, outline=2, ink=SPRAY_RIM, dark=SPRAY)


def spray():
    """White within a rim, so that it still shows when the game tints it to the colour of the marsh or the lava."""
    jets = [tube("44,186 36,130 16,84", (22, 10, 16)), tube("52,186 62,124 80,66", (22, 10, 17)),
            tube("48,186 47,110 46,34", (30, 14, 22))]
    drops = [oval(44, 10, 6), oval(86, 42, 5), oval(10, 60, 5)]
    return faded({150: 1, 192: 0}, cel(jets + drops, WHITE, depth=4, outline=2.5, ink=SPRAY_RIM, dark=SPRAY))


def raindrop():
    return fill(blob("4,0! 6.5,100 4,126 1.5,100"), linear((0, "#cfe0ff", 0), (1, "#e4eeff", 0.75)))


def bolt():
    """A length of lightning, whose core runs from a tenth of the width to the right edge."""
    return group(line("M8,12H56", "#9fb4ff", 15, opacity=0.25), line("M6,12H60", "#cfdcff", 7, opacity=0.7),
                 line("M6,12H62", WHITE, 3.6))


def ash():
    flake = polygon("10,13 17,9 23,15 19,23 11,21", 2)
    return group(glow(16, 16, 16, "#ff6a28", 0.7), fill(flake, "#ffb45c"),
                 place(fill(flake, "#6a4a4c"), 4.6, 3.4, 0.75))


def falling_water():
    """Both a length of waterfall and a puff of its spray."""
    streaks = [oval(x, y, 3, reach) for x, y, reach in ((17, 30, 16), (28, 38, 21), (39, 25, 20), (48, 35, 14))]
    return veil(32, 32, 32, 32, WHITE, 0.85) + fill(streaks, WHITE, opacity=0.45)


def firefly():
    return glow(32, 32, 32, WHITE, 0.8) + fill(oval(32, 32, 6), WHITE)


def blast():
    """A puff of a meteor's blast in the marsh, whose sky is too bright for glowing fire: solid and outlined in wine, so
    that the puffs heap into one cartoon cloud."""
    lobes = scallop([polar(0, 0, reach, i * 360 / 8) for i, reach in enumerate((84, 70, 80, 66, 86, 72, 78, 64))], 0.56)
    core = scallop([polar(-8, -10, reach, 30 + i * 72) for i, reach in enumerate((40, 32, 42, 30, 36))], 0.6)
    return cel(lobes, "#ff8460", fill(core, "#ffe08a"), place(fill(core, WHITE, opacity=0.85), -14, -18, 0.45),
               depth=16, outline=11, ink="#5a1440", dark="#d8405c", light="#ffc08c")


def flash():
    return fill(box(0, 0, 16, 16), "#dfe6ff", opacity=0.45)


def outputs():
    rows = math.ceil(GULL_FRAMES / GULL_COLUMNS)
    yield picture("level1/lokki.png", GULL_COLUMNS * GULL_SIZE, rows * GULL_SIZE, gull_sheet)
    yield job("level1/lokki.plist", write_gull_frames)
    yield picture("waterball.png", 32, 32, droplet)
    yield picture("watersplash.png", 96, 192, spray)
    yield picture("level2/waterfall.png", 64, 64, falling_water)
    yield picture("level3/rain.png", 8, 128, raindrop)
    yield picture("level3/thunder.png", 64, 24, bolt)
    yield picture("level3/thunderbg.png", 128, 128, glow, 64, 64, 64, "#b4c0ff", 0.5)
    yield picture("level3/thunderflash.png", 16, 16, flash)
    yield picture("level4/firefly.png", 64, 64, firefly)
    yield picture("level4/blast.png", 64, 64, blast, view=(-100, -100, 200, 200))
    yield picture("level5/dust.png", 32, 32, ash)
