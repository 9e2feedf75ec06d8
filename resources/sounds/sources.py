"""Things that make a noise: strings, struck bodies, air, water and fire. Effects and ambience are mixed from them."""

import numpy as np

from sounds.dsp import RATE, band, clock, contour, drift, mix, noise, samples, strike, swell, swept_noise, tone

# The modes of a struck body: (frequency ratio, strength, share of the decay time).
CHIME = ((1, 1, 1), (2, 0.25, 0.6), (2.76, 0.22, 0.35), (5.4, 0.07, 0.15))
COIN = ((1, 1, 1), (1.006, 0.4, 0.8), (2.32, 0.3, 0.5), (3.9, 0.12, 0.25))
WOOD = ((1, 1, 1), (2.57, 0.45, 0.5), (4.2, 0.2, 0.3), (6.3, 0.06, 0.2))
SKIN = ((1, 1, 1), (1.59, 0.55, 0.6), (2.14, 0.35, 0.45), (2.65, 0.2, 0.3), (3.5, 0.1, 0.2))


def struck(modes, frequency, decay):
    seconds = 6 * decay
    return sum(strength * np.sin(2 * np.pi * frequency * ratio * clock(seconds))
               * strike(seconds, decay * share, 0.001) for ratio, strength, share in modes)


def pluck(rng, frequency, seconds, brightness=5):
    """A gut string (Karplus-Strong): a burst goes round a delay line and loses its edge at every turn."""
    period = int(RATE / frequency)
    wave = band(np.linspace(-1, 1, period) + 0.5 * rng.standard_normal(period), 20, brightness * frequency)
    line = [0.0, *(wave / np.abs(wave).max())]
    while len(line) < 1.1 * samples(seconds):
        line.extend(0.498 * (np.array(line[-period:]) + line[-period - 1:-1]))
    tuned = np.interp(clock(seconds) * frequency * (period + 0.5), np.arange(len(line)), line)
    return tuned * strike(seconds, seconds / 3, 0.001)


def bent(signal, *speeds):
    """The signal played at a speed that glides through some values."""
    position = np.cumsum(contour(len(signal) / RATE, *speeds))
    return np.interp(position, np.arange(len(signal)), signal, right=0)


def puff(rng, low, high, decay, attack=0.002):
    """A burst of noise."""
    return 0.4 * noise(rng, 6 * decay, low, high) * strike(6 * decay, decay, attack)


def whoosh(rng, seconds, *centres, crest=0.4):
    return 0.4 * swept_noise(rng, seconds, centres, 0.5) * swell(seconds, crest)


def thump(frequency, decay):
    """A soft, deep blow whose pitch sags."""
    seconds = 6 * decay
    return tone(frequency * (1 + np.exp(-clock(seconds) / (decay / 2))), (1, 0.3, 0.1)) * strike(seconds, decay)


def bubble(frequency):
    """A bubble rises in pitch as it nears the surface; small ones are high and brief."""
    decay = 0.7 / frequency ** 0.55
    return tone(contour(6 * decay, frequency, 2.3 * frequency)) * strike(6 * decay, decay, 0.001)


def scatter(rng, count, seconds, make, low, high):
    """Many small sounds `make(frequency)`, thinning and fading with time."""
    return mix(*((seconds * when, rng.uniform(0.3, 1) * (1 - 0.8 * when) * make(low * (high / low) ** rng.random()))
                 for when in rng.random(count) ** 1.5))


def crackle(rng, seconds, per_second):
    """Sparks, or drops of rain. It loops."""
    count = samples(seconds)
    sparks = (rng.random(count) < per_second / RATE) * rng.uniform(-1, 1, count) ** 3
    return 5 * band(sparks, 900, 4500)


def rumble(rng, seconds, high, roughness):
    """Deep noise that heaves `roughness` times a second. It loops."""
    return noise(rng, seconds, 45, high) * (0.25 + drift(rng, seconds, roughness) ** 2)


def whistle(seconds, *frequencies, trill=0):
    """One note of a bird, through some frequencies, with `trill` shakes a second."""
    shake = np.sin(2 * np.pi * trill * clock(seconds))
    pitch = contour(seconds, *frequencies) * (1 + 0.06 * shake)
    return tone(pitch, (1, 0.12, 0.04)) * swell(seconds, 0.3) * (1 + 0.4 * shake)
