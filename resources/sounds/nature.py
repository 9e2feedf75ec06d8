"""Splashes, birds and thunder."""

from sounds.dsp import drift, gain, mix, reverb, strike, swell, swept_noise
from sounds.mastering import effect
from sounds.sources import bubble, puff, rumble, scatter, thump, whistle


def splash(rng, size, depth=1, spray=1):
    """The slap, the gulp of the hole closing, the spray, and the drops that fall back. `depth` and `spray` weigh the
    deep and the bright parts."""
    seconds = 0.75 * size
    hiss = swept_noise(rng, seconds, (1100, 3000, 2400, 3400), 0.9) * strike(seconds, 0.17 * size, 0.025)
    return mix(0.8 * puff(rng, 300, 2500, 0.02), depth * 0.5 * thump(120 / size, 0.04),
               (0.05, depth * 0.8 * bubble(260 / size)), (0.02, spray * 0.35 * hiss * (0.5 + drift(rng, seconds, 45))),
               (0.1, spray * 0.28 * scatter(rng, round(26 * size), 0.8 * seconds, bubble, 550, 2400)))


def plunge(rng):
    """The end of a round: a big splash, then the last air coming up.

    The round's music plays on under it and covers the deep notes, so its spray is stressed, which carries over it.
    """
    gulps = ((0.5 + 0.13 * index, 0.55 * 0.85 ** index * bubble(frequency))
             for index, frequency in enumerate((330, 270, 300, 220, 180)))
    return mix(splash(rng, 1.6, depth=0.7, spray=2.5), *gulps)


def skim(rng):
    seconds = 1.0
    wake = swept_noise(rng, seconds, (1300, 2800, 2200, 1500), 0.8) * (0.4 + drift(rng, seconds, 28))
    return mix(0.3 * wake * swell(seconds, 0.1), 0.25 * scatter(rng, 40, 0.85, bubble, 600, 2600))


def warbler():
    return mix(*((0.11 * index, whistle(0.08, 2300, 3300 - 120 * index, 2700)) for index in range(3)),
               (0.36, 0.8 * whistle(0.35, 2900, 2700, 2200, trill=26)))


def oriole():
    return mix(whistle(0.16, 1200, 1700, 1650), (0.19, 0.8 * whistle(0.1, 1350, 1250)),
               (0.32, whistle(0.34, 1500, 2200, 1900, 1300)))


def toucan():
    yelps = (0.9 ** index * whistle(0.1, 900, 1500 - 50 * index, 1000, trill=70) for index in range(6))
    return mix(*zip((0, 0.17, 0.32, 0.45, 0.57, 0.68), yelps))


def bird(rng, song):
    return reverb(rng, song(), 0.8, 0.4)


def roll_of_thunder(rng, seconds):
    return (rumble(rng, seconds, 190, 8) * strike(seconds, seconds / 3, 0.06)
            + 0.45 * rumble(rng, seconds, 700, 17) * strike(seconds, seconds / 5, 0.02))


def thunderclap(rng, cracks):
    """The air tears at each of the times in `cracks`, and the sky rolls after it."""
    tears = ((start, 1.8 * 0.75 ** index * puff(rng, 250, 3200, 0.06, 0.004)) for index, start in enumerate(cracks))
    return reverb(rng, mix(*tears, (0.03, roll_of_thunder(rng, 2.6))), 1.0, 0.5)


def outputs():
    for number, size in enumerate((0.75, 0.9, 1.05, 1.25), 1):
        yield effect(f"kivi_veteen{number}", splash, size)
    # Over the music at its loudest, the ceiling keeps the two together clear of the top.
    yield effect("pelaaja_veteen", plunge, trim=1, ceiling=gain(-9))
    yield effect("viistaa_vetta", skim, trim=-2)
    for number, song in enumerate((warbler, oriole, toucan), 1):
        yield effect(f"lintu{number}", bird, song, trim=-2)
    # The claps take turns, so they are levelled where they strike: at their loudest 0.4 s, which holds the cracks
    # together. Levelled at their loudest fifth of a second, which hears one crack alone, or over their whole, which
    # weighs the roll that follows, one struck 1.7 or 2 dB harder than the other there.
    yield effect("salama1", thunderclap, (0, 0.07, 0.2), blows=True)
    yield effect("salama2", thunderclap, (0, 0.16, 0.23, 0.45), blows=True)
