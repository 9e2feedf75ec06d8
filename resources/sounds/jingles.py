"""Buttons, purchases, coins and pickups: wood, lyre and small bells, all in D major so that they agree."""

import numpy as np

from sounds.dsp import begun, clock, contour, hertz, mix, reverb, swell, tone
from sounds.mastering import effect
from sounds.sources import CHIME, COIN, SKIN, WOOD, bent, pluck, puff, scatter, struck, whoosh


def lyre(rng, notes, gap, ring=0.7):
    return mix(*((index * gap, pluck(rng, hertz(note), ring)) for index, note in enumerate(notes.split())))


def bells(notes, gap, decay=0.16):
    return mix(*((index * gap, struck(CHIME, hertz(note), decay)) for index, note in enumerate(notes.split())))


def loose_change(rng, count, seconds):
    return scatter(rng, count, seconds, lambda frequency: struck(COIN, frequency, 0.035), 2200, 3800)


def in_hall(rng, *layers):
    return reverb(rng, mix(*layers), 0.7, 0.35)


def button(rng):
    return mix(struck(WOOD, hertz("D5"), 0.022), 0.3 * puff(rng, 1200, 4000, 0.004),
               (0.03, 0.5 * struck(WOOD, hertz("A5"), 0.018)))


def carousel_tick(rng):
    """High, because a slow carousel plays it up to an octave lower."""
    return mix(struck(WOOD, hertz("D6"), 0.011), 0.4 * puff(rng, 1500, 5000, 0.003))


def coin(rng):
    """A streak raises it by up to an octave, many times a second, so it starts low and is over quickly."""
    return mix(struck(COIN, hertz("D6"), 0.055), 0.2 * puff(rng, 3000, 7000, 0.004),
               (0.022, 0.45 * struck(COIN, hertz("A6"), 0.04)))


def puzzled(rng):
    """The glider will not open: a string bent upwards like a raised eyebrow."""
    return mix(pluck(rng, hertz("A3"), 0.16), (0.13, bent(pluck(rng, hertz("B3"), 0.45), 1, 1.19, 1.34, 1.34, 1.34)))


def purchase(rng):
    return in_hall(rng, 0.4 * loose_change(rng, 7, 0.2), (0.05, lyre(rng, "A4 D5 A5", 0.07, 0.5)))


def reward(rng):
    return in_hall(rng, lyre(rng, "D4 A4 D5 F#5 A5", 0.065), (0.36, 0.5 * bells("D6 F#6 A6", 0.03, 0.22)),
                   (0.36, lyre(rng, "D4 F#4 D5", 0.012, 1)), (0.36, 0.6 * struck(SKIN, 147, 0.07)))


def grand_purchase(rng):
    return in_hall(rng, lyre(rng, "G4 B4 D5", 0.02, 0.3), (0.16, lyre(rng, "A4 C#5 E5", 0.02, 0.3)),
                   (0.34, lyre(rng, "D4 A4 D5 F#5", 0.02, 1)), (0.38, 0.6 * bells("A5 D6", 0.08, 0.22)))


def counting_points(rng):
    return in_hall(rng, bells("D5 E5 F#5 A5 B5 D6", 0.05, 0.06))


def task_done(rng):
    return in_hall(rng, bells("A5 F#5 A5", 0.09, 0.07), (0.29, bells("D6 F#6", 0.01, 0.2)),
                   (0.27, lyre(rng, "D4 A4 F#5", 0.015, 0.9)))


def till(rng):
    return in_hall(rng, struck(WOOD, 260, 0.03), (0.05, 0.5 * loose_change(rng, 12, 0.3)),
                   (0.12, bells("D6 A6", 0.015, 0.2)))


def magnet(rng):
    """A wavering hum that pulls upwards."""
    seconds = 0.65
    waver = np.sin(2 * np.pi * 15 * clock(seconds))
    hum = tone(contour(seconds, 147, 196, 440, 587) * (1 + 0.04 * waver), (1, 0.6, 0.4, 0.2, 0.1))
    return in_hall(rng, 0.6 * hum * swell(seconds, 0.35) * (1 + 0.4 * waver), (0.4, 0.4 * bells("D6 A6", 0.06, 0.1)))


def power_rope(rng):
    """The swish of a blade and a ringing fifth. The player cuts the rope with a tap, so it starts on the swish."""
    return begun(in_hall(rng, 1.3 * whoosh(rng, 0.14, 1200, 4500, crest=0.7),
                         (0.09, lyre(rng, "D3 A3 D4 A4", 0.012, 0.6)), (0.1, 0.5 * struck(COIN, hertz("A6"), 0.11))),
                 0.055)


def outputs():
    yield effect("nappi", button, trim=-4)
    yield effect("menu_tik", carousel_tick, trim=-8)
    yield effect("coin", coin, trim=-3)
    yield effect("kysymys", puzzled)
    yield effect("osto", purchase)
    yield effect("osto2", reward)
    yield effect("osto3", grand_purchase)
    yield effect("pisteet", counting_points)
    yield effect("tuplaus", task_done)
    yield effect("kassakone", till)
    yield effect("magneetti", magnet)
    yield effect("cut", power_rope)
