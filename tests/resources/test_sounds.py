"""Measures the built sounds, decoded by the library that the game uses. The argument is the assets folder."""

import ctypes
import functools
import sys
import unittest
from pathlib import Path

import numpy as np

ASSETS = Path(sys.argv.pop(1))
RATE = 44100
READ_MODE = 0x10


class Info(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64),
                *((name, ctypes.c_int) for name in ("rate", "channels", "format", "sections", "seekable"))]


sndfile = ctypes.CDLL("libsndfile.so.1")
sndfile.sf_open.restype = ctypes.c_void_p
sndfile.sf_readf_float.argtypes = ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int64
sndfile.sf_seek.argtypes = ctypes.c_void_p, ctypes.c_int64, ctypes.c_int
sndfile.sf_close.argtypes = ctypes.c_void_p,


@functools.cache
def decode(path):
    """The file's frames, and its first second as it sounds when the player has gone back to the start."""
    info = Info()
    handle = sndfile.sf_open(bytes(path), READ_MODE, ctypes.byref(info))
    if not handle or info.rate != RATE:
        raise OSError(f"{path} is no sound at {RATE} Hz")

    def read(count):
        frames = np.zeros((count, info.channels), np.float32)
        return frames[:sndfile.sf_readf_float(handle, frames.ctypes.data, count)]

    whole = read(info.frames)
    sndfile.sf_seek(handle, 0, 0)
    again = read(RATE)
    sndfile.sf_close(handle)
    return whole, again


def powers(frames, seconds):
    """The power of each stretch of some seconds, in decibels."""
    size = round(seconds * RATE)
    power = np.pad((frames ** 2).sum(axis=1), (0, -len(frames) % size))
    return 10 * np.log10(power.reshape(-1, size).mean(axis=1) + 1e-12)


def loudest(frames, seconds):
    """The power of the loudest stretch of some seconds, in decibels."""
    size = round(seconds * RATE)
    running = np.concatenate(([0], np.cumsum((frames.astype(np.float64) ** 2).sum(axis=1))))
    return 10 * np.log10((running[size:] - running[:-size]).max() / size)


def octave_levels(frames):
    """The power in each octave from 62.5 Hz to 8 kHz, in dB, for each stretch of 0.19 s."""
    size = 8192
    mono = np.pad(frames.mean(axis=1), (size // 2, size))
    frequency = np.fft.rfftfreq(size, 1 / RATE)
    octave = np.floor(np.log2(np.maximum(frequency, 1) / 44.2)).astype(int)
    spectra = np.abs(np.fft.rfft([mono[start:start + size] * np.hanning(size)
                                  for start in range(0, len(mono) - size, size // 2)])) ** 2
    return 10 * np.log10(np.stack([spectra[:, octave == band].sum(axis=1) for band in range(8)], axis=1) + 1e-12)


def seam_flaws(before, after):
    """How the join of two runs of frames stands out from the 100 ms round it: its jolt as a ratio, its dip in dB."""
    reach, near = RATE // 20, 8
    join = np.concatenate((before[-reach:], after[:reach]))
    jolts = np.abs(np.diff(join, 2, axis=0)).max(axis=1)
    at_seam = slice(reach - near, reach + near)
    levels = powers(join, 0.005)
    return jolts[at_seam].max() / np.delete(jolts, at_seam).max(), np.median(levels) - levels[8:12].min()


class SoundsTest(unittest.TestCase):
    def files(self, pattern):
        paths = sorted(ASSETS.glob(pattern))
        self.assertTrue(paths, f"nothing matches {pattern}")
        return paths

    def test_effects_are_audible_and_soft_edged_and_do_not_clip(self):
        for path in self.files("sounds/**/*.ogg"):
            with self.subTest(path.name):
                frames, _ = decode(path)
                loudest_gain = 1.6 if path.parent.name == "mies" else 1  # The fish's voice.
                self.assertLess(np.abs(frames).max() * loudest_gain, 1)
                self.assertTrue(-27 < powers(frames, 0.1).max() < -9)
                self.assertLess(np.abs(frames[[0, -1]]).max(), 0.05)

    def test_tracks_are_long_and_never_silent_and_do_not_clip(self):
        for path in self.files("musics/*.mp3"):
            with self.subTest(path.name):
                frames, _ = decode(path)
                self.assertGreaterEqual(len(frames) / RATE, 45)
                self.assertLess(np.abs(frames).max(), 0.9)
                self.assertGreater(powers(frames, 1)[:-1].min(), -45)

    def test_loops_neither_click_nor_drop_out(self):
        for path in self.files("musics/*.mp3"):
            with self.subTest(path.name):
                jolt, dip = seam_flaws(*decode(path))
                self.assertLess(jolt, 1.5)
                self.assertLess(dip, 12)

    def test_what_answers_a_tap_is_heard_at_once(self):
        taps = ("liidin_auki", "liidin_sulkeutuu2", "cut", "liaani*")
        for path in (path for name in taps for path in self.files(f"sounds/{name}.ogg")):
            with self.subTest(path.name):
                levels = powers(decode(path)[0], 0.005)
                self.assertGreater(levels[0], levels.max() - 16)

    def test_a_meteor_is_heard_coming_and_strikes_as_it_lands(self):
        """The game starts a meteor's impact about half a second before the meteor lands."""
        for path in self.files("sounds/meteoriitti_osuu_0?.ogg"):
            with self.subTest(path.name):
                frames, _ = decode(path)
                levels = powers(frames, 0.005)
                blow = np.argmax(levels > levels.max() - 4) * 0.005
                self.assertTrue(0.38 < blow < 0.53, f"the blow comes {blow:.3f} s in")
                self.assertGreater(powers(frames, 0.1)[0], levels.max() - 22)

    def test_a_jet_roars_evenly_across_the_rocket_s_restarts(self):
        """The rocket starts its jet again every period, and the player's tap lights the first. A start reaches the
        roar within 50 ms, and across a restart the end of one and the start of the next make the roar up between
        them: within 0.75 dB over the 0.2 s in which the one ends and the other begins."""
        for size, period in (("small", 2.5), ("medium", 3.4), ("big", 3.8)):
            with self.subTest(size):
                frames, _ = decode(ASSETS / f"sounds/rocket_{size}_suihku.ogg")
                self.assertTrue(period < len(frames) / RATE < period + 0.3)
                self.assertLess(np.abs(frames[-RATE // 100:]).max(), 10 ** (-50 / 20))

                power = (frames.astype(np.float64) ** 2).sum(axis=1)
                roar = power[round(0.3 * RATE):round((period - 0.1) * RATE)].mean()
                self.assertGreater(power[RATE // 40:3 * RATE // 40].mean(), roar / 2)
                window = RATE // 5
                brought = power[round(period * RATE):].sum() - (roar - power[:window]).sum()
                self.assertLess(abs(10 * np.log10(1 + brought / (roar * window))), 0.75)

    def test_the_thunder_claps_strike_alike(self):
        """They take turns, so they are compared where they strike: in their loudest 0.4 s."""
        first, second = (loudest(decode(ASSETS / f"sounds/salama{number}.ogg")[0], 0.4) for number in (1, 2))
        self.assertLess(abs(first - second), 1)

    def test_the_player_s_splash_stands_clear_of_the_round_s_music(self):
        splash = octave_levels(decode(ASSETS / "sounds/pelaaja_veteen.ogg")[0]).max(axis=0)
        strongest = splash.argmax()
        for path in self.files("musics/rope_level_0?.mp3"):
            with self.subTest(path.name):
                music = np.percentile(octave_levels(decode(path)[0])[:, strongest], 99)
                self.assertGreater(splash[strongest] - music, 5)


if __name__ == "__main__":
    unittest.main()
