"""The rope and the glider."""

import numpy as np

from sounds.dsp import begun, contour, convolve, drift, mix, phase, swell
from sounds.mastering import effect
from sounds.sources import SKIN, WOOD, bent, pluck, puff, struck, whoosh


def missed_throw(rng):
    return begun(whoosh(rng, 0.3, 600, 2200, 1300, 600, crest=0.3), 0.06)


def caught_throw(rng, string, knock):
    """A quick swish, the knock of the catch, and the twang of the rope pulling tight."""
    return begun(mix(0.8 * whoosh(rng, 0.09, 900, 3 * knock + 1500, crest=0.7),
                     (0.06, 0.7 * struck(WOOD, knock, 0.016)), (0.06, 0.6 * puff(rng, 900, 3500, 0.008)),
                     (0.065, bent(pluck(rng, string, 0.32, 7), 0.85, 1, 1.03, 1.03))), 0.035)


def creak(rng, seconds, slips, body):
    """Fibres stick and slip, `slips` times a second, and each slip rings in the rope."""
    rate = contour(seconds, *slips) * (0.85 + 0.3 * drift(rng, seconds, 30))
    pulses = np.diff(phase(rate) // (2 * np.pi), prepend=0) * (0.4 + drift(rng, seconds, 40))
    ring = mix(struck(WOOD, body, 0.005), 0.6 * struck(WOOD, 1.7 * body, 0.003))
    return convolve(pulses * swell(seconds) ** 0.6, ring)


def flap(rng, frequency):
    """Cloth snapping taut."""
    return mix(puff(rng, 300, 2400, 0.022, 0.004), 0.5 * struck(SKIN, frequency, 0.035))


def glider_opens(rng):
    """The cloth catches the air at once and snaps taut a moment later."""
    return begun(mix(whoosh(rng, 0.22, 400, 1800, crest=0.8), (0.1, 0.35 * flap(rng, 200)),
                     (0.17, 1.4 * flap(rng, 130)), (0.18, 0.4 * whoosh(rng, 0.45, 1100, 700, crest=0.15))), 0.1)


def glider_folds(rng):
    """The cloth flaps loose at once and a strut knocks home as it folds."""
    return begun(mix(0.7 * whoosh(rng, 0.28, 1800, 450, crest=0.25), (0.03, 0.7 * flap(rng, 220)),
                     (0.11, 0.6 * flap(rng, 180)), (0.21, 0.5 * struck(WOOD, 390, 0.018))), 0.03)


def outputs():
    yield effect("liaani1", missed_throw, trim=-3)
    for number, string, knock in ((2, 147, 520), (4, 165, 610), (5, 185, 470), (6, 220, 680), (7, 123, 560)):
        yield effect(f"liaani{number}", caught_throw, string, knock, trim=-2)
    yield effect("venyy", creak, 0.65, (55, 90, 150, 190), 520, trim=-4)
    yield effect("koysi_narisee", creak, 0.75, (24, 60, 42, 75, 30), 380, trim=-4)
    yield effect("liidin_auki", glider_opens)
    yield effect("liidin_sulkeutuu2", glider_folds)
