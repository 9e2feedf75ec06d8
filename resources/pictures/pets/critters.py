"""The pets without feathers: the bat, the butterfly, the monster, the flying fish and the ghost."""

from kit.palette import AEGEAN, GOLD, INDIGO, INK, MARBLE, ORANGE, PINK, SKY, TURQUOISE, VIOLET, WHITE, WINE, shadow
from kit.shapes import blob, curve, oval, polar, polygon, scallop, tube
from kit.svg import cel, fill, glow, group, line, mirrored, outlined, place
from pictures.characters.anatomy import blush, creases, trim
from pictures.characters.beasts import fang
from pictures.characters.faces import HAPPY, Mood, eye, mouth
from pictures.pets.flight import leathery_wing, plump

DUSK = "#6d5aa8"
FUZZ = "#58cfa0"
CORAL = "#ff7d5c"
SPECTRE = "#f4f8ff"


def bat(beat):
    ear = plump(blob("8,-40! 26,-68 48,-84! 52,-52 38,-22!"), DUSK, fill(blob("22,-42! 42,-68! 38,-34!"), PINK),
                depth=4)
    foot = place(trim(oval(0, 8, 7, 11), INDIGO), 13, 52, angle=-10 * beat.wave(0.2))
    body = plump([oval(0, -14, 46, 38), oval(0, 28, 29, 30)], DUSK, fill(oval(2, 38, 17, 17), "#c6b6ee"),
                 blush(-28, 0, 9), blush(34, 0, 8))
    return beat.bob([mirrored(place(leathery_wing(beat, 94, "#b068c8", INDIGO), -22, 12) + ear + foot), body,
                     [eye(x, -20, 13, 16, GOLD, HAPPY, DUSK) for x in (-13, 21)], fang(-4, 7, 11, 8),
                     fang(13, 7, 11, 8), line(curve("-12,3 4,8 21,3"), INK, 3.5)],
                    9)


def butterfly(beat):
    fore = blob("0,0! -8,-54 -50,-98 -92,-92 -94,-46 -54,-8")
    hind = blob("0,0! -50,-14 -88,10 -82,50 -88,72! -60,62 -24,46")
    spots = fill([oval(x, y, r) for x, y, r in ((-84, -82, 5), (-88, -62, 4.5), (-66, -90, 4.5), (-82, -44, 3.5))],
                 WHITE)

    def wings(upper, lower):
        return (plump(hind, lower, outlined(oval(-56, 24, 15), GOLD, 3), fill(oval(-56, 24, 6), WINE))
                + plump(fore, INDIGO, fill(blob("0,0! -14,-50 -48,-82 -74,-72 -72,-42 -46,-16"), upper),
                        creases(upper, "-4,-6 -30,-40 -58,-76", "-4,-6 -40,-32 -72,-52", width=2.5), spots, depth=4))

    spread = 0.72 + 0.28 * beat.wave()
    feelers = [line(curve([(x, -34), (x + 4, -58), (x + 16, -70 + 4 * beat.wave(0.3))]), INK, 3.5)
               + trim(oval(x + 17, -71 + 4 * beat.wave(0.3), 5), PINK) for x in (42, 60)]
    abdomen = plump(tube("24,14 0,44 -26,68", (28, 28, 16)), VIOLET, line("M-6,24L22,46M-22,42L4,62", GOLD, 6), depth=5)
    return beat.bob([place(wings(AEGEAN, shadow(PINK)), 20, 8, (spread * 0.8, 0.9), 44 - 8 * beat.wave()),
                     place(wings(SKY, PINK), 10, 16, (spread * 1.12, 1), 12 - 8 * beat.wave()), abdomen, feelers,
                     plump(oval(48, -10, 32, 30), "#ffd9a8", blush(32, 4, 8)),
                     place([eye(x, 0, 13, 17, VIOLET, HAPPY, PINK) for x in (-15, 19)], 52, -15, 0.72),
                     mouth(55, 4, Mood("smile"), 0.5)],
                    7)


def monster(beat):
    squash = 0.035 * beat.wave(0.2)
    fur = scallop([polar(0, 4, 64, angle) for angle in range(0, 360, 24)], 0.7)
    horn = plump(tube("30,-44 46,-64 42,-90", (24, 18, 0)), MARBLE, depth=4)
    foot = place(plump(oval(0, 12, 15, 18), shadow(FUZZ), depth=4), 28, 60, angle=-14 * beat.wave(0.25))
    face = group(eye(-16, -18, 21, 23, VIOLET, HAPPY, FUZZ), eye(30, -15, 15, 17, VIOLET, HAPPY, FUZZ),
                 mouth(6, 18, HAPPY, 1.45), fang(-14, 19, 17), fang(25, 19, 17))
    body = plump(fur, FUZZ, fill([oval(-46, 14, 7), oval(-38, 34, 5), oval(8, -50, 5)], shadow(FUZZ, 1.5)), depth=12)
    return beat.bob([mirrored(place(leathery_wing(beat, 62, ORANGE, WINE, 38, 18), -54, -6) + horn + foot),
                     place(body + face, scale=(1 + squash, 1 - squash))], 10)


def flying_fish(beat):
    def fin(colour, rest):
        shape = blob("0,0! -30,-24 -100,-30! -88,-10! -94,6! -72,12! -70,30! -46,24! -34,34!")
        rays = creases(colour, "-10,-2 -88,-10", "-10,0 -72,12", "-10,2 -46,24", width=2.5)
        return place(plump(shape, colour, rays, depth=5), angle=rest + 40 * beat.wave())

    tail = plump(blob("8,0! -20,-32 -48,-40! -32,0! -48,40! -20,32"), GOLD,
                 creases(GOLD, "-4,-4 -32,-28", "-4,4 -32,28", width=2.5), depth=5)
    stripes = fill([tube([(x, -50), (x - 10, 0), (x, 56)], (14, 17, 12)) for x in (-34, 4)], MARBLE)
    body = plump(blob("-76,8 -36,-26 30,-42 84,-22 102,12 76,44 16,54 -40,34"), CORAL, stripes,
                 fill(oval(40, 62, 70, 26), "#ffd9b0"), blush(58, 22))
    bubble = outlined(oval(112, -6 - 60 * beat.phase, 9 * (1 - beat.phase ** 4) * min(1, 5 * beat.phase + 0.05)), SKY,
                      1.5, WHITE)
    return beat.bob([place(fin(TURQUOISE, 52), 34, -22, 0.82), place(tail, -66, 8, angle=16 * beat.wave(0.3)), body,
                     eye(64, -6, 18, 20, AEGEAN, HAPPY, CORAL), mouth(84, 22, Mood("smile"), 0.6),
                     place(fin(SKY, 18), 26, 6), bubble if beat.phase else None])


def ghost(beat):
    hem = [(x + 6 * beat.wave(0.15 * i), y + 6 * beat.wave(0.25 + 0.2 * i), i % 2 == 0)
           for i, (x, y) in enumerate(((44, 78), (22, 62), (-6, 88), (-22, 64), (-56, 82), (-58, 56), (-98, 48)))]
    sheet = blob([(-46, 4), (-36, -56), (14, -84), (62, -58), (72, 0), (62, 46), *hem])

    def sleeve(x, angle):
        return place(cel(tube("0,0 18,2 34,-4", (26, 22, 14)), SPECTRE, depth=5, outline=4, dark="#bcc8f0"), x, 12,
                     angle=angle)

    wreath = [trim(polygon([polar(x, y, 13, angle), polar(x, y, 6, angle + 90), polar(x, y, -13, angle),
                            polar(x, y, -6, angle + 90)],
                           4),
                   GOLD, depth=2)
              for x, y, angle in ((-38, -40, -100), (-26, -44, -40), (-26, -62, -80), (-12, -60, -20), (-6, -76, -50))]
    return beat.bob([glow(4, 0, 118, SKY, 0.55), sleeve(62, -20 + 18 * beat.wave(0.1)),
                     cel(sheet, SPECTRE, blush(-6, -4, 10), blush(60, -6, 8), depth=12, outline=4.5, dark="#bcc8f0"),
                     wreath, [fill(oval(x, -28, 9, 14), INK) + fill(oval(x - 2, -34, 3.6), WHITE) for x in (10, 46)],
                     mouth(29, -4, HAPPY, 0.7), place(sleeve(0, 18 * beat.wave(0.1) - 24), -26, 6, flip=True)],
                    8)
