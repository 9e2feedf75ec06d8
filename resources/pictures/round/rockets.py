"""The six rockets, from a firework to a thunderbolt of the gods. They stand upright, 256 by 512 about the origin."""

from kit.outputs import picture
from kit.palette import (AEGEAN, BRONZE, EMERALD, GOLD, INK, MARBLE, ORANGE, RED, SAND, SKY, SLATE, STEEL, TERRACOTTA,
                         VIOLET, WHITE, WOOD)
from kit.shapes import blob, box, curve, leaf, oval, polygon, spiral, star, symmetric, tube
from kit.svg import cel, cord, fill, group, line, meander, mirrored, outlined, place


def part(shape, colour, *details, depth=12):
    return cel(shape, colour, *details, depth=depth, outline=7)


def hull(shape, colour, *paintwork):
    """A round body: the paintwork lies under its shading."""
    sides = fill(blob("30,-260! 48,-60 46,80 24,260! 140,260! 140,-260!"), "#4a1c40", opacity=0.2)
    gloss = fill(tube("-22,-176 -42,-96 -46,-20", (5, 14, 7)), WHITE, opacity=0.6)
    return part(shape, colour, paintwork, sides, gloss)


def band(top, height, colour, key=None):
    """A painted ring, with a meander in the colour `key`."""
    ornament = meander(-110, top + height * 0.22, 220, height * 0.56, key) if key else ""
    return outlined(box(-130, top, 260, height), colour, 5) + ornament


def nozzle(top, half_width, colour=SLATE):
    return part(polygon([(-half_width * 0.7, top), (half_width * 0.7, top), (half_width, top + 46),
                         (-half_width, top + 46)], 8), colour, depth=8)


def porthole(y, radius):
    glass = cel(oval(0, y, radius * 0.68), SKY, fill(oval(-radius * 0.24, y - radius * 0.24, radius * 0.2), WHITE),
                outline=4)
    return part(oval(0, y, radius), GOLD, depth=6) + glass


def bolt():
    """A lightning bolt 130 high about the origin."""
    return polygon("22,-66 -34,10 -6,10 -20,66 36,-16 6,-16", 3)


def firework():
    stripes = [outlined(polygon(f"-70,{y} 70,{y - 60} 70,{y - 26} -70,{y + 34}"), RED, 0) for y in range(-90, 200, 72)]
    return group(cord("M-34,100V240", WOOD, 14, 6), cord(curve("10,130 14,166 42,182 40,210"), SAND, 8, 5),
                 outlined(star(40, 216, 28, 12, 7), GOLD, 5), hull(box(-56, -104, 112, 244, 14), MARBLE, stripes),
                 part(symmetric("0,-236! 36,-160 84,-98! 0,-84"), AEGEAN, fill(star(-2, -134, 26, 12), GOLD)))


def amphora():
    handle = cord(curve("30,116 84,112 96,60 70,22"), TERRACOTTA, 18, 7)
    jar = symmetric("0,-232! 36,-190 76,-96 86,-10 64,62 34,104 34,146 56,176! 0,176!")
    waves = [line(spiral(x, -100, 15, 1.2), INK, 5) for x in (-56, -19, 18, 55)]
    return group(mirrored(handle),
                 hull(jar, TERRACOTTA, band(-260, 100, "#54342a"), waves, band(-60, 66, "#54342a", ORANGE),
                      band(104, 14, "#54342a")),
                 part(box(-66, 166, 132, 28, 14), TERRACOTTA, depth=7))


def red_racer():
    fin = part(blob("50,40! 104,96 118,160 108,222! 84,166 40,146!"), RED)
    body = symmetric("0,-240! 48,-170 76,-50 70,70 46,162! 0,162!")
    return group(mirrored(fin), nozzle(150, 50), hull(body, MARBLE, band(-260, 126, RED), band(56, 46, AEGEAN, MARBLE)),
                 porthole(-48, 42), part(tube("0,124 0,160 0,216", (12, 22, 0)), RED, depth=5))


def shark():
    fin = part(blob("56,0! 96,80 119,186! 84,150 44,140!"), AEGEAN)
    body = symmetric("0,-244! 54,-176 80,-56 74,70 52,166! 0,166!")
    grin = blob("90,-150! 30,-104 6,-30! 46,-40 90,-56!")
    teeth = fill(polygon("86,-150 72,-112 58,-132 52,-92 32,-106 34,-66 14,-70 4,-130")
                 + polygon("14,-30 34,-56 44,-38 60,-70 70,-46 84,-84 92,-40"), WHITE)
    eye = (outlined(oval(-22, -128, 19, 25), WHITE, 5) + fill(oval(-18, -135, 9, 12), INK)
           + line("M-52,-104L-38,-164", INK, 9))
    gills = line([curve(f"-50,{y} -24,{y + 12} 4,{y + 8}") for y in (0, 24, 48)], INK, 5)
    belly = fill(blob("20,-250! 24,-150 8,-40 30,70 22,170! 100,170! 100,-250!"), MARBLE)
    return group(mirrored(fin), nozzle(154, 58, BRONZE),
                 hull(body, "#45b4e8", belly, cel(grin, "#a5243a", teeth, outline=5), eye, gills, band(104, 34, GOLD)))


def triple_booster():
    booster = group(nozzle(146, 32), part(symmetric("0,-50! 26,0 33,70 28,156! 0,156!"), ORANGE, band(-60, 70, MARBLE),
                                          band(110, 14, SLATE), depth=10))
    body = symmetric("0,-246! 40,-190 64,-90 66,60 54,176! 0,176!")
    return group(mirrored(place(booster, 83, 10)), nozzle(166, 54, STEEL),
                 hull(body, VIOLET, band(-260, 100, GOLD), band(116, 42, EMERALD, MARBLE),
                      place(outlined(bolt(), GOLD, 6), 0, 36, 0.85)), porthole(-92, 36))


def thunderbolt():
    wing = [part(leaf(44, y, length, angle, 36), WHITE, depth=7)
            for y, length, angle in ((70, 150, 76), (34, 150, 66), (0, 128, 55), (-26, 96, 40))]
    body = symmetric("0,-248! 46,-180 74,-60 70,70 50,172! 0,172!")
    emblem = part(oval(0, -40, 50), AEGEAN, depth=-7) + place(outlined(bolt(), WHITE, 5), 0, -40, 0.95)
    return group(mirrored(group(wing)), nozzle(160, 62, RED),
                 hull(body, GOLD, band(-260, 104, RED), band(-156, 14, MARBLE), band(70, 60, RED, GOLD)), emblem,
                 outlined(star(-38, -170, 30, 8, 4), WHITE, 0))


ROCKETS = (firework, amphora, red_racer, shark, triple_booster, thunderbolt)


def outputs():
    for number, rocket in enumerate(ROCKETS, 1):
        yield picture(f"rocket{number}.png", 256, 512, rocket, view=(-128, -256, 256, 512))
