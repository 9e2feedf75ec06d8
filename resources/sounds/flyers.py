"""Rockets, meteors and the ufo."""

import numpy as np

from sounds.dsp import clock, contour, drift, faded, mix, noise, reverb, strike, swell, swept_noise, tone
from sounds.mastering import effect
from sounds.sources import WOOD, crackle, puff, rumble, scatter, struck, thump

JET_RISE = 0.05
JET_DYING = 0.025
JET_OVERLAP = 0.25
METEOR_RUSH_FROM = 0.4


def jet(rng, period, size):
    """ActiveRocket starts the sound again every `period` seconds, and the player's tap lights the first. A start
    rises to the roar within JET_RISE, and past the period the roar dies away about as fast, losing a factor of e in
    power every JET_DYING, so that the end of one and the start of the next keep the roar even between them.

    The end fades ever more slowly into silence: a restart that waits a frame or three behind another effect then dips
    the roar instead of breaking it.
    """
    seconds = period + JET_OVERLAP
    roar = noise(rng, seconds, 60, 520 / size) * (0.7 + 0.5 * drift(rng, seconds, 34 / size))
    hiss = swept_noise(rng, seconds, np.array((1700, 2100, 1900, 1700)) / size, 0.6)
    fizz = tone(1100 / size * (0.97 + 0.06 * drift(rng, seconds, 11)), (1, 0.3))
    rising = np.sin(np.minimum(clock(seconds) / JET_RISE, 1) * np.pi / 2)
    dying = np.exp(-np.maximum(clock(seconds) - period, 0) / JET_DYING)
    return (roar + 0.4 * hiss + 0.08 * fizz + 1.2 * crackle(rng, seconds, 130)) * np.sqrt(rising * dying)


def blast(rng, size):
    seconds = 0.9 * size
    fireball = swept_noise(rng, seconds, (1100, 300, 170, 120, 90), 1.1) * strike(seconds, 0.19 * size, 0.005)
    return mix(1.2 * thump(85 / size ** 0.5, 0.07 * size), puff(rng, 400, 3500, 0.025), 0.45 * fireball)


def firework(rng, size):
    sparks = crackle(rng, 0.7 * size, 110) * swell(0.7 * size, 0.25)
    return reverb(rng, mix(blast(rng, size), (0.12, 0.6 * sparks)), 0.8, 0.4)


def distant_meteor(rng, pitch):
    """A falling whistle over a far-off roar."""
    seconds = 1.7
    fall = np.array((1, 0.85, 0.66, 0.45)) * pitch
    return swell(seconds, 0.4) * (0.6 * swept_noise(rng, seconds, fall, 0.25) + 0.25 * tone(contour(seconds, *fall))
                                  + rumble(rng, seconds, 260, 14) + 0.6 * crackle(rng, seconds, 50))


def meteor_strike(rng, dive, size):
    """The rush of the fall, then at `dive` seconds the blow and the rubble. A falling meteor starts it about that long
    before it lands, so the rush is heard from the first moment, METEOR_RUSH_FROM of its full strength and growing."""
    seconds = dive + 0.08
    fall = swell(seconds, 0.8)
    nearing = fall + METEOR_RUSH_FROM * (1 - fall) * (clock(seconds) < 0.8 * seconds)
    rush = 0.32 * swept_noise(rng, seconds, (2200, 1300, 500), 0.5) * nearing
    rubble = scatter(rng, 16, 0.7, lambda frequency: struck(WOOD, frequency, 0.01), 300, 1100)
    return reverb(rng, mix(rush, (dive, blast(rng, size)), (dive + 0.12, 0.2 * rubble)), 0.8, 0.4)


def ufo(rng):
    """Ufo starts it every 1.65 s, a little fast when near; the long fades join one to the next."""
    seconds = 2.3
    wobble = np.sin(2 * np.pi * 6 * clock(seconds))
    pitch = 440 * (1 + 0.09 * wobble) * (0.98 + 0.04 * drift(rng, seconds, 2))
    engine = tone(np.full_like(pitch, 110), (1, 0.5, 0.3)) * (1 + 0.5 * wobble)
    return faded(tone(pitch, (1, 0.1, 0.15)) + 0.4 * tone(1.5 * pitch + 3) + 0.5 * engine, 0.4, 0.5)


def outputs():
    for name, period, size in (("small", 2.5, 0.8), ("medium", 3.4, 1.15), ("big", 3.8, 1.6)):
        yield effect(f"rocket_{name}_suihku", jet, period, size, trim=-2)
        yield effect(f"rocket_{name}_explo", firework, size)
    yield effect("meteoriitti_kaukana", distant_meteor, 1500, trim=-3)
    yield effect("meteoriitti_kaukana_02", distant_meteor, 1150, trim=-3)
    for number, (dive, size) in enumerate(((0.4, 1.2), (0.5, 1.5), (0.45, 1.0)), 1):
        yield effect(f"meteoriitti_osuu_{number:02}", meteor_strike, dive, size)
    yield effect("ufo", ufo, trim=-4)
