"""The workbench. A signal is a NumPy array of samples: one row for mono, two rows for stereo."""

import numpy as np

RATE = 44100
GRANULE = 576  # Samples that an mp3 codes together.
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch_class(name):
    """Semitones above C of a name such as "F#" or "Bb"."""
    return SEMITONES[name[0]] + name[1:].count("#") - name[1:].count("b")


def key_of(note):
    """The MIDI key of a note such as "F#5"."""
    return pitch_class(note[:-1]) + 12 * (int(note[-1]) + 1)


def hertz(note):
    return 440 * 2 ** ((key_of(note) - 69) / 12)


def gain(decibels):
    return 10 ** (decibels / 20)


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    """The time of every sample."""
    return np.arange(samples(seconds)) / RATE


def contour(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def strike(seconds, decay, attack=0.003):
    """An envelope that rises softly, falls by 1/e every `decay` seconds and ends at zero."""
    time = clock(seconds)
    return (1 - np.exp(-time / attack)) * np.exp(-time / decay) * (1 - (time / seconds) ** 4)


def swell(seconds, crest=0.5):
    """A smooth hump of an envelope, highest at the fraction `crest` of its length."""
    return np.sin(np.interp(clock(seconds), (0, crest * seconds, seconds), (0, np.pi / 2, np.pi))) ** 2


def begun(signal, seconds):
    """The signal from `seconds` in: a sound that answers a tap starts on its swell, not before it."""
    return signal[..., samples(seconds):]


def faded(signal, rise, fall):
    """The signal with equal-power fades at its ends."""
    seconds = signal.shape[-1] / RATE
    return signal * np.sin(np.interp(clock(seconds), (0, rise, seconds - fall, seconds), (0, 1, 1, 0)) * np.pi / 2)


def phase(frequency):
    """The running phase of a frequency that is given for every sample."""
    return 2 * np.pi * np.cumsum(frequency) / RATE


def tone(frequency, harmonics=(1,)):
    """An oscillator that follows a frequency, with the given strengths of its harmonics."""
    angle = phase(frequency)
    return sum(strength * np.sin(number * angle) for number, strength in enumerate(harmonics, 1))


def unit(signal):
    """The signal at an RMS of 1."""
    return signal / np.sqrt(np.mean(signal ** 2))


def band(signal, low, high):
    """Keeps what lies between two frequencies, with 12 dB slopes. The signal is treated as a loop."""
    length = signal.shape[-1]
    frequency = np.fft.rfftfreq(length, 1 / RATE) + 1e-6
    response = ((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 4)) ** -0.5
    return np.fft.irfft(np.fft.rfft(signal) * response, length)


def noise(rng, seconds, low, high):
    """Noise between two frequencies, at an RMS of 1. It loops."""
    return unit(band(rng.standard_normal(samples(seconds)), low, high))


def drift(rng, seconds, speed):
    """A smooth random wander between 0 and 1 that turns about `speed` times a second. It loops."""
    count = max(2, round(seconds * speed))
    points = rng.random(count)
    step, fraction = np.divmod(clock(seconds) * count / seconds, 1)
    step = step.astype(int)
    return points[step] + (np.roll(points, -1) - points)[step] * fraction ** 2 * (3 - 2 * fraction)


def swept_noise(rng, seconds, centres, octaves=0.7):
    """Noise in a band whose centre glides through some frequencies, at an RMS of 1."""
    size, hop = 1024, 256
    count = samples(seconds) // hop + 5
    centre = np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(centres)), np.log2(centres))[:, None]
    distance = (np.log2(np.fft.rfftfreq(size, 1 / RATE) + 1) - centre) / octaves
    spectra = np.fft.rfft(rng.standard_normal((count, size))) * np.exp(-distance ** 2 / 2) / 2 ** (centre / 2)
    grains = np.fft.irfft(spectra) * np.hanning(size)
    return unit(mix(*((index * hop / RATE, grain) for index, grain in enumerate(grains)))[size:][:samples(seconds)])


def mix(*layers):
    """The sum of some signals, each given alone or as (start in seconds, signal)."""
    timed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    length = max(samples(start) + signal.shape[-1] for start, signal in timed)
    total = np.zeros(timed[0][1].shape[:-1] + (length,), np.float32)
    for start, signal in timed:
        total[..., samples(start):samples(start) + signal.shape[-1]] += signal
    return total


def panned(signal, position):
    """A mono signal in stereo, from -1 (left) to 1 (right)."""
    angle = (position + 1) * np.pi / 4
    return np.float32([[np.cos(angle)], [np.sin(angle)]]) * signal


def convolve(signal, response):
    """Done piece by piece, which for a long signal is much quicker than one great transform."""
    size = 2 << response.shape[-1].bit_length()
    step = size - response.shape[-1]
    spectrum = np.fft.rfft(response, size)
    total = np.zeros(signal.shape[:-1] + (signal.shape[-1] + size,), np.float32)
    for start in range(0, signal.shape[-1], step):
        total[..., start:start + size] += np.fft.irfft(np.fft.rfft(signal[..., start:start + step], size) * spectrum)
    return total[..., :signal.shape[-1] + response.shape[-1]]


def reverb(rng, signal, seconds, wet):
    """The signal in a room that rings for some seconds, the high notes dying first."""
    def room():
        response = (noise(rng, seconds, 200, 2500) * strike(seconds, seconds / 6.5, 0.02)
                    + 0.5 * noise(rng, seconds, 2500, 7000) * strike(seconds, seconds / 13, 0.02))
        return 0.5 * response / np.linalg.norm(response)

    response = room() if signal.ndim == 1 else np.stack((room(), room()))
    return mix(signal, (0.012, convolve(signal, wet * response)))


def looped(signal, seconds):
    """A loop of some seconds: whatever rings on past its end is folded round to its start.

    It is a whole number of granules long, so that the encoder treats the two sides of the seam alike.
    """
    length = round(samples(seconds) / GRANULE) * GRANULE
    loop = np.zeros(signal.shape[:-1] + (length,), np.float32)
    for start in range(0, signal.shape[-1], length):
        turn = signal[..., start:start + length]
        loop[..., :turn.shape[-1]] += turn
    return loop
