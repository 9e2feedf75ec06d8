"""The players. Each is recorded alone from the sound font, set to its level, and mixed in one hall."""

import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import mido
import numpy as np

from sounds.dsp import RATE, gain, looped, panned, reverb, samples
from sounds.mastering import average_loudness
from sounds.notation import perform

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
PERCUSSION_CHANNEL = 9
TICKS_PER_SECOND = 960  # At MIDI's default tempo and resolution.
LEAD_IN = 0.04  # The loop is cut just before the first beat, not through it.
TAIL = 2
LOOSENESS = 0.006


@dataclass(frozen=True)
class Player:
    program: int | None  # General MIDI, from 0; None for percussion.
    level: float  # Decibels against the melody.
    pan: float
    ring: float = 0  # Seconds that a note sounds past its written end.


# Melody.
FLUTE = Player(73, 0, 0.1, -0.02)
PAN_PIPES = Player(75, 0, 0.1, -0.02)
AULOS = Player(68, -1, 0.1, -0.02)
LYRE = Player(24, 0, -0.1, 0.1)
LUTE = Player(25, -1, -0.15, 0.03)
SOLO_HARP = Player(46, -2, -0.1, 0.4)
# Doubling the melody.
BELLS = Player(8, -8, 0.4, 0.3)
HORN = Player(60, -6, -0.3, -0.02)
# Harmony.
HARP = Player(46, -6, -0.45, 0.25)
STRUMMED_LYRE = Player(24, -8, 0.45)
PIZZICATO = Player(45, -7, 0.45, 0.1)
MARIMBA = Player(12, -6, -0.45, 0.1)
STRINGS = Player(48, -11, 0.25)
CHOIR = Player(52, -11, 0.25)
# Bass and drums.
BASS = Player(32, -4, 0, -0.02)
DRUMS = Player(None, -6, -0.1, 0.3)
SOFT_DRUMS = Player(None, -11, -0.1, 0.3)
JINGLES = Player(None, -16, 0.5, 0.3)


def midi_file(rng, player, notes):
    """One player's notes, timed and struck as unevenly as a hand would."""
    channel = PERCUSSION_CHANNEL if player.program is None else 0
    events, next_start = [], {}
    for note in sorted(notes, key=lambda note: -note.start):
        start = LEAD_IN + note.start + rng.uniform(-LOOSENESS, LOOSENESS)
        end = min(start + note.length + player.ring, next_start.get(note.key, np.inf) - 0.002)
        next_start[note.key] = start
        velocity = round(100 * note.force + rng.uniform(-4, 4))
        events += [(start, note.key, velocity), (end, note.key, 0)]
    events.sort()

    track, now = mido.MidiTrack([mido.Message("program_change", channel=channel, program=player.program or 0)]), 0
    for time, key, velocity in events:
        tick = round(time * TICKS_PER_SECOND)
        track.append(mido.Message("note_on", channel=channel, note=key, velocity=velocity, time=tick - now))
        now = tick
    track.append(mido.MetaMessage("end_of_track", time=TAIL * TICKS_PER_SECOND))
    return mido.MidiFile(tracks=[track])


def record(rng, player, notes):
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder, "part.mid"), Path(folder, "part.raw")
        midi_file(rng, player, notes).save(score)
        subprocess.run(["fluidsynth", "-niq", "--reverb=0", "--chorus=0", f"--sample-rate={RATE}",
                        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0",
                        "--audio-file-type=raw", "--audio-file-format=float", f"--fast-render={take}",
                        SOUND_FONT, score], check=True)
        left, right = np.fromfile(take, np.float32).reshape(-1, 2).T
    signal = left + right
    return panned(signal * gain(player.level - average_loudness(signal)), player.pan)


def play(rng, passages, hall):
    """The loop of some passages, in a hall that rings for `hall` seconds."""
    notes, seconds = perform(passages)
    dry = np.zeros((2, samples(seconds + TAIL)), np.float32)
    for player in dict.fromkeys(note.player for note in notes):
        take = record(rng, player, [note for note in notes if note.player == player])[:, :dry.shape[1]]
        dry[:, :take.shape[1]] += take
    return looped(reverb(rng, dry, hall, 0.3 * hall), seconds)
