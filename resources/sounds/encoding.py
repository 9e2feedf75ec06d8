"""Signals as .ogg and .mp3 files."""

import subprocess
import tempfile
import wave

import numpy as np

from sounds.dsp import GRANULE, RATE

RUN_UP = 3 * GRANULE
# Offsets in the header that lame writes: from "LAME" to two 12-bit counts of the samples that a decoder drops at the
# start and at the end, and to the checksum of all that comes before it.
DROPPED_SAMPLES = 21
CHECKSUM = 34


def encode(signal, command):
    """Runs `command(source)` on the signal as a .wav file."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        with wave.open(source.name, "wb") as file:
            file.setparams((signal.ndim, 2, RATE, 0, "NONE", ""))
            file.writeframes(np.round(signal.T * 32767).astype("<i2").tobytes())
        subprocess.run(command(source.name), check=True)


def write_ogg(path, signal):
    encode(signal, lambda source: ["oggenc", "--quiet", "--quality=5", "--serial=1", f"--output={path}", source])


def crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0xA001 if crc & 1 else 0)
    return crc


def write_mp3_loop(path, loop):
    """An encoder smears the edges of a file, which clicks in a loop.

    So it is given a little of the loop's other end on each side, and the header tells the decoder to drop that again.
    """
    extended = np.hstack((loop[:, -RUN_UP:], loop, loop[:, :RUN_UP]))
    encode(extended, lambda source: ["lame", "--quiet", "-V", "2", "--noreplaygain", source, path])

    data = bytearray(path.read_bytes())
    header = data.index(b"LAME")
    dropped = slice(header + DROPPED_SAMPLES, header + DROPPED_SAMPLES + 3)
    data[dropped] = (int.from_bytes(data[dropped], "big") + (RUN_UP << 12) + RUN_UP).to_bytes(3, "big")
    data[header + CHECKSUM:header + CHECKSUM + 2] = crc16(data[:header + CHECKSUM]).to_bytes(2, "big")
    path.write_bytes(data)
