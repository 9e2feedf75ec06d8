"""Wordless cartoon calls, sung by a model of a throat and a mouth.

A call is a row of syllables, each "letters seconds pitches". The mouth glides through the letters, and the voice
through the pitches, which are semitones above the speaker's own. A leading h is a breath; a leading or closing p is the
lips opening or shutting. The game plays the big characters' calls a fifth lower, so the man's voice is a high one.
"""

from dataclasses import dataclass

import numpy as np

from sounds.dsp import RATE, clock, contour, drift, faded, mix, phase, reverb, swell, unit
from sounds.mastering import effect

# The first three resonances of a man's mouth in hertz, and how loudly the shape lets the voice out.
MOUTHS = {
    "a": (760, 1250, 2600, 1), "e": (530, 1850, 2550, 0.95), "i": (320, 2250, 2950, 0.8),
    "o": (510, 880, 2500, 0.95), "u": (350, 760, 2350, 0.8), "y": (280, 2200, 3000, 0.45),
    "w": (300, 620, 2250, 0.4), "m": (260, 1050, 2300, 0.25), "n": (270, 1600, 2600, 0.3),
}
UPPER_RESONANCES = (3500, 4400)
BANDWIDTHS = (130, 140, 200, 260, 320)
BREATH_SECONDS = 0.055
TOP_FREQUENCY = 7000


@dataclass(frozen=True)
class Speaker:
    pitch: float
    mouth: float  # How much higher the resonances are than a man's.
    breathiness: float
    vibrato: float


MAN = Speaker(pitch=185, mouth=1.06, breathiness=0.05, vibrato=0.014)
WOMAN = Speaker(pitch=310, mouth=1.22, breathiness=0.08, vibrato=0.018)
KITTEN = Speaker(pitch=560, mouth=1.65, breathiness=0.04, vibrato=0.025)

MAN_CALLS = {
    "jee1": "yeeei 0.5 0,7,9,8,4",
    "jee2": "yaa 0.16 2,5 | huuu 0.42 11,13,12,6",
    "jee3": "yii 0.2 4,10,10 | haaa 0.42 9,8,6,1",
    "bonus2": "oo 0.13 2,3 | hooo 0.32 7,10,5",
    "bonus3": "waaaou 0.5 -1,6,8,4,0",
    "bonus4": "aa 0.12 1,2 | haaa 0.32 8,9,3",
    "swing_bonus1": "ooou 0.26 5,7,4 | yeeea 0.5 2,9,7,3,0",
    "swing_bonus2": "ya 0.13 0,2 | pa 0.12 4,4 | ha 0.13 7,7 | huuu 0.42 11,13,12,8",
    "hai_01": "haaii 0.3 4,8,6",
    "hihii_01": "hi 0.13 9,10 | hiii 0.3 12,14,9",
    "jap_01": "yaap 0.19 2,7,8",
    "jei_01": "yeeii 0.34 2,8,5",
    "jei_02": "yeeii 0.42 4,7,11,9",
    "jes_01": "yeeep 0.27 3,9,6",
    "jou_01": "yoou 0.3 5,7,1",
    "jou_02": "yooou 0.38 0,6,8,7",
    "jou_03": "yo 0.14 4,6 | hoou 0.28 8,7,2",
    "juhuu_01": "yuu 0.15 3,6 | huuu 0.38 12,13,8",
    "juhuu_02": "yuu 0.2 6,11 | huuu 0.36 9,8,5",
    "juuwap_01": "yuuu 0.25 0,3,9 | waap 0.16 9,12",
    "nou_01": "nooou 0.48 5,6,1,-4",
    "nou_02": "oop 0.14 5,5 | ooou 0.36 1,0,-3",
    "tahaa": "pa 0.12 3,4 | haaa 0.42 8,9,8,6",
    "wuhuu_01": "wuu 0.18 2,7 | huuu 0.44 12,14,13,7",
    "wuhuu_02": "wuuo 0.25 3,11,12 | hooo 0.36 10,9,4",
    "zuuwap_01": "nuuu 0.3 -3,0,8 | waap 0.18 10,7",
}
WOMAN_CALLS = {
    "hah_tytto_01": "haap 0.22 5,7,3",
    "hah_tytto_02": "ha 0.14 5,4 | haa 0.22 8,7,3",
    "hah_tytto_03": "ha 0.13 9,8 | ha 0.13 7,6 | haa 0.19 5,2",
    "hah_tytto_04": "aa 0.11 1,2 | haaa 0.3 7,9,5",
    "heh_tytto_01": "heei 0.26 4,8,6",
    "heh_tytto_02": "he 0.13 7,6 | hee 0.19 6,3",
    "heh_tytto_03": "hi 0.12 10,9 | hi 0.12 9,8 | hee 0.18 7,4",
    "jee_tytto_01": "yeeei 0.48 1,7,9,8,5",
    "jee_tytto_02": "yeeea 0.52 3,10,9,6,2",
    "jes_tytto_01": "yeeep 0.26 3,9,6",
    "jes_tytto_02": "yeeap 0.3 6,8,2",
    "jes_tytto_03": "yep 0.14 4,7 | yeep 0.2 6,10",
    "jih_tytto_01": "yii 0.18 4,9 | haaa 0.38 10,8,3",
    "jih_tytto_02": "yip 0.15 4,7 | piii 0.38 11,12,8",
    "juh_tytto_01": "yuu 0.15 2,5 | huuu 0.4 10,12,7",
    "juh_tytto_02": "wuu 0.2 4,11 | huuo 0.36 9,8,4",
    "tad_tytto_01": "pa 0.12 2,2 | paaa 0.42 7,7,7,6",
    "tad_tytto_02": "pa 0.1 0,0 | pa 0.1 4,4 | paaa 0.38 8,9,9,8",
    "vau_tytto_01": "waaaou 0.5 0,7,8,4,0",
    "vau_tytto_02": "wuuaaau 0.56 -1,2,10,8,3",
}
KITTEN_CALLS = {
    "jee_kisu1": "mieaaou 0.55 -1,4,6,4,-1",
    "jee_kisu2": "miu 0.16 2,5,4 | mieaau 0.42 3,8,7,2",
}


def glide(seconds, values):
    """A contour with its corners rounded off, as muscles move."""
    window = np.hanning(1501)
    return np.convolve(np.pad(contour(seconds, *values), 750, "edge"), window / window.sum(), "valid")


def mouth_response(frequency, resonances):
    """The complex gain of a mouth: a chain of resonators."""
    response = 1
    for centre, width in zip(resonances, BANDWIDTHS):
        response = response * centre ** 2 / (centre ** 2 - frequency ** 2 + 1j * frequency * width)
    return response


def resonances_of(speaker, lower):
    return [speaker.mouth * centre for centre in (*lower, *UPPER_RESONANCES)]


def breath(rng, speaker, letter, seconds):
    """Air through a mouth that holds the shape of a letter."""
    air = rng.standard_normal(len(clock(seconds)))
    frequency = np.fft.rfftfreq(len(air), 1 / RATE)
    response = mouth_response(frequency, resonances_of(speaker, MOUTHS[letter][:3])) * frequency / (frequency + 900)
    return unit(np.fft.irfft(np.fft.rfft(air) * response, len(air)))


def vowels(rng, speaker, letters, seconds, pitches):
    *lower, openness = (glide(seconds, track) for track in zip(*(MOUTHS[letter] for letter in letters)))
    time = clock(seconds)
    vibrato = speaker.vibrato * np.sin(2 * np.pi * 6.5 * time) * np.minimum(time / 0.3, 1)
    pitch = speaker.pitch * 2 ** (glide(seconds, pitches) / 12) * (0.99 + vibrato + 0.02 * drift(rng, seconds, 70))
    lower[0] = np.maximum(lower[0], 1.25 * pitch / speaker.mouth)  # The jaw drops for a high note.
    resonances, angle = resonances_of(speaker, lower), phase(pitch)
    partials = [mouth_response(number * pitch, resonances) * np.exp(1j * number * angle) / number ** 0.6
                for number in range(1, int(TOP_FREQUENCY / pitch.max()))]
    voice = sum(partials).real / np.sqrt(sum(np.abs(partial) ** 2 for partial in partials) / 2)
    air = speaker.breathiness * breath(rng, speaker, letters[len(letters) // 2], seconds) * (1 + np.cos(angle))
    return (voice + air) * openness * contour(seconds, 1, 1, 0.7) * (0.92 + 0.16 * drift(rng, seconds, 40))


def syllable(rng, speaker, text):
    letters, seconds, pitches = text.split()
    seconds, voiced = float(seconds), letters.strip("hp")
    onset = {"h": BREATH_SECONDS, "p": 0.025}.get(letters[0], 0)
    voice = vowels(rng, speaker, voiced, seconds - onset, [float(pitch) for pitch in pitches.split(",")])
    voice = faded(voice, 0.008 if letters[0] == "p" else 0.025, 0.02 if letters[-1] == "p" else 0.3 * seconds)
    if not onset:
        return voice
    return mix(0.28 * breath(rng, speaker, voiced[0], 1.6 * onset) * swell(1.6 * onset, 0.6), (onset, voice))


def call(rng, speaker, text):
    return reverb(rng, np.concatenate([syllable(rng, speaker, part) for part in text.split("|")]), 0.4, 0.18)


def outputs():
    for folder, speaker, calls in (("mies/", MAN, MAN_CALLS), ("nainen/", WOMAN, WOMAN_CALLS),
                                   ("", KITTEN, KITTEN_CALLS)):
        for name, text in calls.items():
            yield effect(folder + name, call, speaker, text)
