"""How a module declares its sounds, and how each is brought to its loudness."""

import zlib

import numpy as np

from kit.outputs import job
from sounds.dsp import RATE, faded, gain
from sounds.encoding import write_mp3_loop, write_ogg

# Decibels below full scale, weighted as the ear hears: an effect's loudest moment, the loudest stroke of an effect of
# several blows, a track's average.
EFFECT_LOUDNESS = -16
STROKE_LOUDNESS = -17
TUNE_LOUDNESS = -21
AMBIENCE_LOUDNESS = -26
# The fish calls at a gain of 1.6, and an effect sounds on top of the music: both need room.
CEILING = 0.56
BLOCK = 1024
MOMENT = 8  # Blocks: about the fifth of a second over which the ear sums a sound.
STROKE = 17  # Blocks: the 0.4 s in which blows that follow close on one another are heard as one stroke.


def block_powers(signal):
    """The power of each block, summed over the channels, with the deep bass discounted and the treble stressed."""
    squared = np.fft.rfftfreq(BLOCK, 1 / RATE) ** 2
    weight = 2 / BLOCK ** 2 * squared / (squared + 60 ** 2) * (1 + 1.5 * squared / (squared + 1700 ** 2))
    return [np.sum(np.abs(np.fft.rfft(signal[..., start:start + BLOCK], BLOCK)) ** 2 * weight)
            for start in range(0, signal.shape[-1], BLOCK)]


def moment_powers(signal):
    return np.convolve(block_powers(signal), np.ones(MOMENT) / MOMENT)


def peak_loudness(signal):
    return 10 * np.log10(moment_powers(signal).max())


def average_loudness(signal):
    """The loudness while the signal sounds: its rests do not count."""
    powers = moment_powers(signal)
    return 10 * np.log10(powers[powers > powers.mean() / 10].mean())


def stroke_loudness(signal):
    """The loudness of the loudest 0.4 s: where a sound of several blows strikes hardest, its blows heard together."""
    return 10 * np.log10(np.convolve(block_powers(signal), np.ones(STROKE) / STROKE).max())


def limited(signal, ceiling):
    """The signal, turned down smoothly for a few milliseconds round each peak that passes the ceiling."""
    step, reach = 64, range(-4, 5)
    level = np.abs(np.atleast_2d(signal)).max(axis=0)
    starts = np.arange(0, len(level), step)
    allowed = ceiling / np.maximum(np.maximum.reduceat(level, starts), ceiling)
    held = np.min([np.roll(allowed, shift) for shift in reach], axis=0)
    smooth = np.mean([np.roll(held, shift) for shift in reach[1:-1]], axis=0)
    return signal * np.interp(np.arange(len(level)), starts + step / 2, smooth)


def levelled(signal, measure, loudness, ceiling=CEILING):
    signal = signal * gain(loudness - measure(signal))
    if np.abs(signal).max() <= ceiling:
        return signal
    signal = limited(signal, ceiling)
    return limited(signal * gain(loudness - measure(signal)), ceiling)  # Makes up what the limiter took.


def trimmed(signal):
    """An effect without its inaudible tail, and with soft ends."""
    end = np.flatnonzero(np.abs(signal) > np.abs(signal).max() * gain(-48))[-1]
    return faded(signal[:end], 0.002, 0.02)


def generator(name):
    """Each file has random numbers of its own, the same in every build."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def effect(name, make, *args, trim=0, blows=False, ceiling=CEILING):
    """Declares the effect that `make(rng, *args)` returns. `trim` is in decibels, for what is heard all the time.

    An effect of several `blows` is levelled at its loudest stroke rather than at its loudest moment, which may hold its
    first blow alone: sounds that take turns, such as the thunder claps, then strike equally hard.
    """
    measure, loudness = (stroke_loudness, STROKE_LOUDNESS) if blows else (peak_loudness, EFFECT_LOUDNESS)

    def write(path):
        write_ogg(path, levelled(trimmed(make(generator(name), *args)), measure, loudness + trim, ceiling))

    return job(f"sounds/{name}.ogg", write)


def track(name, loudness, make, *args):
    """Declares the stereo loop that `make(rng, *args)` returns."""
    def write(path):
        write_mp3_loop(path, levelled(make(generator(name), *args), average_loudness, loudness))

    return job(f"musics/{name}.mp3", write)
