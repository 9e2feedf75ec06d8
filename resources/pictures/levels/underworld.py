"""Level 5: the underworld, lit from below by its lake of lava."""

from random import Random

from kit.shapes import blob, box, curve, oval, polar, polygon, polyline, tube
from kit.svg import clip, fill, glow, group, line, linear, place
from pictures.levels.air import NIGHT, band, billow, cloud_bank, faded, hazed, starfield, veil, wisp
from pictures.levels.buildings import column, ruin, temple
from pictures.levels.land import Tones, bluff, boulder, peak
from pictures.levels.layers import SHORE_WIDTH, WIDTH, Level, Row, at_both_ends, level_pictures, tiled
from pictures.levels.plants import dead_tree
from pictures.levels.water import SWELL, surf, wave

CRUST = "#1e0c12"
ASH = "#260e14"
EMBER = "#e8481c"
LAVA = "#ff8424"
WHITE_HOT = "#ffd860"
SOUL = "#78ecd4"
BASALT = Tones("#1a1220", "#2e1e30", "#4a2c3c")
BLACK_MARBLE = Tones("#241a30", "#46344c", "#6c4c60")
BONE = Tones("#5c4450", "#8c7074", "#b49890")
PLATE = ((0, 0), (0.12, -1), (0.5, -1), (0.88, -1), (1, 0), (0.88, 1), (0.5, 1), (0.12, 1))
GROUND = polygon([(-WIDTH, -WIDTH), (2 * WIDTH, -WIDTH), (2 * WIDTH, 0), (-WIDTH, 0)])


def molten(shape, width):
    """A glowing stream or crack."""
    return group(line(shape, EMBER, width * 2.6, opacity=0.25), line(shape, LAVA, width),
                 line(shape, WHITE_HOT, width * 0.35))


def crust_plates(rng, top, bottom, rows):
    """Slabs of cooled lava with the glow showing between them, larger towards the bottom."""
    def plates(row):
        y, next_y = (top + (bottom - top) * (i / rows) ** 1.7 for i in (row, row + 1))
        count, half = round(WIDTH / (50 + (next_y - y) * 3.4)), (next_y - y) * 0.56
        start = rng.uniform(0, WIDTH / count)
        cuts = [start + WIDTH * (i + (0 < i < count) * rng.uniform(-0.35, 0.35)) / count for i in range(count + 1)]
        for left, right in zip(cuts, cuts[1:]):
            middle = y + half * rng.uniform(0.75, 1.25)
            corners = [(left + (right - left) * (u + rng.uniform(-0.04, 0.04)),
                        middle + half * v * rng.uniform(0.65, 1)) for u, v in PLATE]
            yield polygon(corners, half * 0.5)

    return tiled(fill([plate for row in range(rows) for plate in plates(row)], CRUST))


def heavens():
    rng = Random(5)
    smoke = ((-260, 46, "#4e1c20", "#2a1018"), (-440, 58, "#36141c", "#1e0c16"), (-700, 64, "#24101c", "#140a16"))
    ranges = (peak(rng, x, width, height, Tones("#22101a", "#2e141e", "#421a22"), crater=crater)
              for x, width, height, crater in ((80, 300, 110, 0), (250, 260, 70, 0), (560, 240, 84, 0),
                                               (720, 380, 150, 18), (900, 220, 76, 0)))
    sparks = (fill(oval(rng.uniform(0, WIDTH), -rng.uniform(40, 1000), rng.uniform(0.8, 2)), LAVA, opacity=0.6)
              for _ in range(110))
    return group(band((-1560, NIGHT), (-1440, NIGHT), (-1100, "#130c22"), (-760, "#1a0c1c"), (-460, "#220e18"),
                      (-240, "#321218"), (-90, "#5c1a16"), (0, "#b4401a")),
                 starfield(rng, -1500, -760, ("#c0304a", "#6a2a96")),
                 (place(cloud_bank(rng, -y, size, 36, light, shade, 120), scale=(1, -1))
                  for y, size, light, shade in smoke),
                 tiled(wisp(x, y, 260, "#4a1620", 0.5) for x, y in ((140, -170), (520, -130), (880, -200))),
                 tiled(glow(720, -150, 80, LAVA, 0.45)), hazed(EMBER, {-110: 0, 0: 0.32}, tiled(ranges)),
                 tiled(sparks), band((0, "#ff8a30"), (26, "#c4401a"), (110, "#6a1a14"), (300, "#3a1014"), (900, ASH)),
                 faded({0: 0.3, 110: 0.95}, crust_plates(rng, 4, 470, 15)))


def volcano(rng, x, width, height):
    mouth = width * 0.07

    def smoke(step):
        size = mouth * (0.6 + 0.2 * step)
        middle = x + step * step * width * 0.005, -height - step * size * 0.62
        return billow([(*polar(*middle, size * 0.7, turn + rng.uniform(-20, 20)), size * rng.uniform(0.45, 0.7))
                       for turn in range(0, 360, 60)] + [(*middle, size * 0.7)], "#5c343c", "#38202c")

    def stream(lean, length):
        points = [(x + lean * (mouth * 0.5 + width * 0.24 * (i / 6) ** 1.4) + (-1) ** i * rng.uniform(2, 10),
                   -height * (1 - i / 6) + 4)
                  for i in range(length)]
        return group(line(curve(points), EMBER, 16, opacity=0.25),
                     fill(tube(points, [width * 0.026 * (1 - i / length) for i in range(length)]),
                          linear(WHITE_HOT, LAVA, EMBER)))

    plume = hazed(EMBER, {-height * 1.7: 0, -height: 0.75}, (smoke(step) for step in range(7, 0, -1)))
    return group(faded({-height * 2.5: 0, -height * 1.6: 1}, plume), glow(x, -height, width * 0.24, LAVA, 0.8),
                 peak(rng, x, width, height, Tones("#22121c", "#301822", "#46202a"), crater=mouth),
                 stream(-1, 6), stream(0.1, 7), stream(0.9, 5), fill(oval(x, -height + 3, mouth * 0.95, 6), WHITE_HOT))


def lit_from_below(height, strength, *parts):
    """Land that stands in the lava, and takes its glow."""
    return hazed(EMBER, {-height: 0, 0: strength}, clip(GROUND, parts))


def volcanoes():
    rng = Random(7)
    stone = Tones("#1e1018", "#2a141e", "#3e1a24")
    land = tiled(volcano(rng, 290, 520, 250), peak(rng, 70, 200, 90, stone), peak(rng, 500, 180, 70, stone),
                 volcano(rng, 850, 260, 120))
    return lit_from_below(110, 0.3, land) + tiled(surf(rng, -30, 590, LAVA, 2.5), surf(rng, 720, 980, LAVA, 2.5))


def brazier(x, y, size):
    """A bowl of cold fire on a column."""
    flame = blob("0,-112! 4,-98 13,-84 8,-68 -8,-68 -13,-82 -8,-94! -4,-90")
    return place([glow(0, -84, 46, SOUL, 0.5), fill(flame, SOUL), place(fill(flame, "#e8fff4"), 0, -32, 0.52),
                  column(58, BLACK_MARBLE), fill("M-18,-70h36a18,13 0 0 1 -36,0Z", BLACK_MARBLE.light)],
                 x, y, size)


def ferryman():
    boat = blob("-70,-40! -52,-16 0,-12 50,-18 66,-50 78,-44! 62,-4 0,6 -56,0")
    cloak = blob("-44,-12! -40,-46 -36,-70 -22,-80! -14,-62 -16,-46 -6,-12!")
    return group(line("M2,-84L-24,8", BASALT.light, 3), fill(cloak, BLACK_MARBLE.mid),
                 fill(oval(-22, -62, 7, 8), BASALT.dark), fill([oval(-24, -62, 1.7), oval(-18, -62, 1.7)], SOUL),
                 fill(boat, BASALT.mid), glow(78, -32, 26, SOUL, 0.7), fill(oval(78, -32, 4, 6), "#e8fff4"))


def gate():
    rng = Random(10)
    land = tiled(peak(rng, 570, 150, 230, BASALT), peak(rng, 850, 170, 260, BASALT),
                 place(temple(BLACK_MARBLE, "#40b4a4"), 710, -92, 1.1), bluff(rng, 710, 270, 88, BASALT),
                 (fill(box(676 - 3 * i, -90 + 11 * i, 68 + 6 * i, 8), BLACK_MARBLE.light) for i in range(8)),
                 brazier(560, -50, 0.9), brazier(860, -50, 0.9), bluff(rng, 556, 70, 50, BASALT),
                 bluff(rng, 864, 70, 50, BASALT), place(ferryman(), 330, -2), peak(rng, 90, 90, 130, BASALT),
                 peak(rng, 140, 70, 70, BASALT))
    return group(lit_from_below(90, 0.4, land), veil(710, -144, 130, 70, SOUL, 0.3),
                 tiled(surf(rng, 490, 940, LAVA, 3.5), surf(rng, 44, 180, LAVA, 3.5), surf(rng, 270, 390, LAVA, 2.5)))


def skull():
    """A cyclops's, 150 high."""
    shape = blob("-44,0! -48,-36! -72,-60 -70,-118 -10,-152 58,-130 74,-70 50,-36! 46,0!")
    return group(clip(shape, fill(shape, BONE.dark), place(fill(shape, BONE.mid), -14, -4),
                      fill(oval(-30, -126, 24, 9, -25), BONE.light),
                      fill([oval(-4, -86, 28, 24), polygon("-4,-56 6,-38 -14,-38", 3)], BASALT.dark),
                      line([f"M{x},-22v24" for x in range(-30, 40, 16)] + ["M24,-146l-6,18l10,8"], BASALT.mid, 3)),
                 glow(-4, -84, 24, LAVA), fill(oval(-4, -84, 5), WHITE_HOT))


def lava_fall():
    """Lava that wells up at the origin and runs 262 down."""
    flow = blob("-34,2! 0,-3 32,2! 26,26 17,22 11,60 17,130 12,190 34,262! -34,262! -15,196 -9,126 -14,50 -22,16")
    streaks = ["M-4,16Q2,60 1,110", "M5,140Q1,180 6,230", "M-8,200Q-10,230 -18,256"]
    return group(line(flow, EMBER, 12, opacity=0.25), fill(flow, linear("#ffb040", LAVA, EMBER)),
                 line(streaks, WHITE_HOT, 3.5))


def crags(variant):
    rng, joint = Random(60 + variant), Random(6)

    def crack(x, top):
        return molten(polyline([(x + (-1) ** i * rng.uniform(3, 11), top * (1 - i / 6)) for i in range(7)]), 3)

    if variant == 0:
        land = [peak(rng, 250, 190, 400, BASALT), dead_tree(410, -256, 150, BASALT.mid),
                bluff(rng, 390, 160, 260, BASALT), place(lava_fall(), 372, -262),
                place(skull(), 210, -84, 0.85, -8), bluff(rng, 210, 150, 90, BASALT),
                bluff(rng, 500, 90, 140, BASALT, tilt=-0.2), crack(500, -110)]
    else:
        land = [peak(rng, 500, 160, 340, BASALT), place(ruin(BLACK_MARBLE), 310, -222, 0.95),
                bluff(rng, 310, 220, 220, BASALT, flare=0.08), crack(280, -190), crack(370, -130),
                brazier(160, -120, 1.3), bluff(rng, 164, 80, 120, BASALT), boulder(rng, 450, 0, 60, BASALT)]
    land.append(at_both_ends(peak(joint, -10, 110, 170, BASALT), peak(joint, 46, 80, 90, BASALT),
                             boulder(joint, -60, 0, 34, BASALT)))
    return lit_from_below(130, 0.42, land) + tiled(surf(joint, 0, SHORE_WIDTH, LAVA, 5), width=SHORE_WIDTH)


def fangs():
    rng = Random(2)
    spikes = (peak(rng, x, width, height, BASALT)
              for x, width, height in ((150, 110, 134), (210, 90, 100), (640, 100, 112), (700, 120, 136)))
    return hazed(EMBER, {-50: 0, 30: 0.35}, tiled(place(spikes, 0, 66)))


def lava_wave():
    slabs = [polygon("26,78 50,70 84,74 92,84 60,90", 4), polygon("150,116 180,106 220,112 212,124 170,128", 4),
             polygon("70,160 100,152 124,160 100,168", 4)]
    bubbles = [oval(130, 74, 6), oval(206, 68, 4), oval(40, 124, 4)]
    return wave(SWELL, LAVA, Tones(ASH, "#4a1412", "#d84a1a"), fill(slabs, CRUST, opacity=0.85),
                line(bubbles, LAVA, 2.5), rim=8)


LEVEL = Level(5, sky=Row(heavens, 34, 0.1, 3), backdrop=Row(heavens, 4, 0.1, 3), far=Row(volcanoes, 17, 0.2, 2.8),
              near=Row(gate, 8, 0.26, 0.8), shore=Row(crags, 5, 0.42, -1), bushes=fangs, wave=lava_wave,
              card_height=27, card_shifts=(-20, 0, -800), icon_view=(90, 70, 400))


def outputs():
    return level_pictures(LEVEL)
