"""Each character's rope: one metre of it, which repeats without a seam."""

from kit.outputs import picture
from kit.palette import (AEGEAN, BRONZE, EMERALD, GOLD, INK, LEAF, MARBLE, ORANGE, PINK, RED, SKY, STEEL, TURQUOISE,
                         VIOLET, WHITE, highlight, shadow)
from kit.shapes import box, oval, polygon, star
from kit.svg import cel, cord, fill, group, line, outlined

WIDTH, HEIGHT = 64, 16


def repeat(step):
    """Positions along the rope, with one more beyond each end."""
    return range(-step, WIDTH + 2 * step, step)


def twisted(*colours):
    """A bright core for the dark levels between heavy edges for the bright ones."""
    strands = [outlined(polygon([(x, 14), (x + 12, 2), (x + 28, 2), (x + 16, 14)]), colours[i % len(colours)], 1,
                        shadow(colours[0], 2.6)) for i, x in enumerate(repeat(16))]
    return group(strands, fill(box(0, 4, WIDTH, 2.5), WHITE, opacity=0.35),
                 line(f"M0,0H{WIDTH}M0,{HEIGHT}H{WIDTH}", INK, 7.5))


def starry():
    return twisted(VIOLET, highlight(VIOLET)) + fill([star(x + 16, 8, 7, 2.4, 4) for x in repeat(32)], "#fff2a8")


def chain(colour):
    return group([cord(box(x + 4, 4, 24, 8, 4), colour, 4.6, 1.7) for x in repeat(32)],
                 [cord(f"M{x - 7},8h14", colour, 6, 2) for x in repeat(32)])


def beads(*colours):
    return group(cord(f"M0,8H{WIDTH}", MARBLE, 2, 2),
                 [cel(oval(x + 8, 8, 6.4, 6), colours[i % len(colours)], depth=2, outline=1.9)
                  for i, x in enumerate(repeat(16))])


ROPES = {
    "normal": (twisted, highlight(GOLD), ORANGE),
    "artemis": (twisted, highlight(LEAF), EMERALD),
    "poseidon": (twisted, TURQUOISE, WHITE),
    "nyx": (starry,),
    "hercules": (chain, GOLD),
    "statue": (beads, MARBLE),
    "minotaur": (chain, highlight(STEEL, 1.5)),
    "amazon": (twisted, RED, GOLD),
    "cyclops": (twisted, MARBLE, BRONZE),
    "croco": (twisted, GOLD, AEGEAN),
    "cat": (twisted, PINK, "#b98af0"),
    "fisu": (beads, SKY, ORANGE),
}


def outputs():
    for name, drawing in ROPES.items():
        yield picture(f"ropes/rope_{name}.png", WIDTH, HEIGHT, *drawing)
