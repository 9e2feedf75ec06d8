"""What each level sounds like with the music off: a bed of wind or water, and things that happen in it."""

import numpy as np

from sounds.dsp import clock, contour, drift, looped, mix, noise, panned, reverb, strike, swell, swept_noise, tone
from sounds.mastering import AMBIENCE_LOUDNESS, track
from sounds.nature import oriole, roll_of_thunder, toucan, warbler
from sounds.rigging import creak
from sounds.sources import WOOD, bubble, crackle, rumble, scatter, struck, whistle

SECONDS = 48
BED_SECONDS = 12


def bed(make):
    """A short loop of noise, made once for each ear so that it surrounds the listener, and repeated."""
    return np.tile(np.float32((make(), make())), SECONDS // BED_SECONDS)


def gusts(rng, low, high, speed):
    return bed(lambda: noise(rng, BED_SECONDS, low, high)) * (0.2 + drift(rng, SECONDS, speed) ** 2)


def now_and_then(rng, count, make):
    """A sound made anew `count` times, spread loosely over the loop, near and far, left and right."""
    return mix(*(((index + 0.7 * rng.random()) * SECONDS / count,
                  panned(rng.uniform(0.5, 1) * make(), rng.uniform(-0.8, 0.8))) for index in range(count)))


def outdoors(rng, *events):
    return looped(reverb(rng, mix(*events), 1.5, 0.7), SECONDS)


def wave(rng):
    """It gathers, breaks, and hisses back down the sand."""
    seconds = rng.uniform(6.5, 8.5)
    water = swept_noise(rng, seconds, (220, 450, 1100, 900, 1500, 1900), 1.2) * swell(seconds, 0.35)
    return water * contour(seconds, 1, 1, 1, 0.55, 0.4, 0.3) * (0.8 + 0.3 * drift(rng, seconds, 7))


def gull(rng):
    pitch = rng.uniform(950, 1200)

    def cry(seconds):
        return tone(pitch * contour(seconds, 0.9, 1.35, 1.2, 1.1, 0.85), (0.6, 1, 0.5, 0.2)) * swell(seconds, 0.2)

    return mix(cry(0.5), *((0.6 + 0.27 * index, 0.8 ** index * cry(0.2)) for index in range(rng.integers(2, 5))))


def frog(rng):
    pitch = rng.uniform(330, 620)
    croak = mix(*((0.017 * index, struck(WOOD, pitch * (1 + 0.02 * index), 0.005)) for index in range(9)))
    return mix(*((0.3 * index, croak) for index in range(rng.integers(1, 4))))


def owl():
    return mix(whistle(0.4, 360, 410, 380), (0.7, 0.6 * whistle(0.14, 370, 390)), (0.9, whistle(0.7, 400, 390, 340)))


def crickets(rng, pitch, chirps, position):
    """`pitch` and `chirps` a second are whole numbers, so that the song meets itself at the end of the loop."""
    angle = 2 * np.pi * clock(SECONDS)
    song = np.sin(pitch * angle) * np.sin(16 * angle) ** 2 * np.maximum(np.sin(chirps * angle), 0) ** 2
    return panned(song * drift(rng, SECONDS, 0.3) ** 2, position)


def howl(rng):
    seconds = rng.uniform(5, 8)
    return swept_noise(rng, seconds, rng.uniform(350, 850, 5), 0.1) * swell(seconds)


def surf(rng):
    sea = 0.13 * bed(lambda: noise(rng, BED_SECONDS, 120, 1400)) + 0.2 * gusts(rng, 90, 700, 0.25)
    return sea + outdoors(rng, 0.8 * now_and_then(rng, 10, lambda: wave(rng)),
                          0.6 * now_and_then(rng, 5, lambda: gull(rng)))


def jungle(rng):
    waterfall = bed(lambda: noise(rng, BED_SECONDS, 130, 1100))
    birds = (now_and_then(rng, count, song) for count, song in ((10, warbler), (9, oriole), (5, toucan)))
    return (0.09 * waterfall + 0.04 * gusts(rng, 2000, 5000, 0.4) + 0.12 * crickets(rng, 5200, 6, 0.6)
            + 0.6 * outdoors(rng, *birds, 0.8 * now_and_then(rng, 5, lambda: frog(rng))))


def storm(rng):
    rain = bed(lambda: 0.16 * noise(rng, BED_SECONDS, 900, 4500) + 0.4 * crackle(rng, BED_SECONDS, 500))
    return rain + 0.5 * gusts(rng, 70, 450, 0.4) + outdoors(
        rng, 0.5 * now_and_then(rng, 8, lambda: howl(rng)), 0.7 * now_and_then(rng, 7, lambda: wave(rng)),
        2.5 * now_and_then(rng, 3, lambda: roll_of_thunder(rng, 5)),
        0.5 * now_and_then(rng, 4, lambda: creak(rng, 1.3, (18, 45, 30, 55), 230)))


def marsh(rng):
    insects = crickets(rng, 4100, 2, -0.6) + crickets(rng, 4600, 3, 0.6)
    return 0.08 * gusts(rng, 110, 600, 0.2) + 0.16 * insects + outdoors(
        rng, 0.7 * now_and_then(rng, 26, lambda: frog(rng)), 0.3 * now_and_then(rng, 3, owl),
        0.3 * now_and_then(rng, 12, lambda: scatter(rng, 4, 0.6, bubble, 250, 800)))


def volcanoes(rng):
    def steam():
        return swept_noise(rng, 2.5, (1500, 3200, 2400), 0.6) * strike(2.5, 0.8, 0.15)

    ground = bed(lambda: 0.7 * rumble(rng, BED_SECONDS, 150, 1.5) + 0.5 * crackle(rng, BED_SECONDS, 25))
    return ground + outdoors(
        rng, now_and_then(rng, 30, lambda: scatter(rng, 4, 1, bubble, 80, 260)), 0.4 * now_and_then(rng, 5, steam),
        2 * now_and_then(rng, 4, lambda: roll_of_thunder(rng, 5)), 0.2 * now_and_then(rng, 4, lambda: howl(rng)))


def outputs():
    for level, place in enumerate((surf, jungle, storm, marsh, volcanoes), 1):
        yield track(f"rope_level_{level:02}_bg", AMBIENCE_LOUDNESS, place)
