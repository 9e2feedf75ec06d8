"""How the tunes are written down.

A line is bars between "|", and a bar's signs share its time equally. "-" holds the sign before it and "." is a rest.

    melody   notes: "A4 - - D5 - - F#5 A5"
    chords   major or minor triads: "D | Em A"
    figure   one bar that is repeated over the chords: degrees of the chord, or "x" for all of it: "1 5 8 10 x -"
    rhythm   strokes on a drum (see STROKES), repeated in the same way; a capital is an accent: "D . . t . t T ."

A part is a function that gives the notes which it plays in a strain. Time counts in bars until `perform` sets a tempo.
"""

from dataclasses import dataclass, replace

from sounds.dsp import key_of, pitch_class

# General MIDI percussion keys: low, open and muted conga, bongo, tambourine, shaker, claves and the big drum.
STROKES = {"d": 64, "o": 63, "k": 62, "t": 60, "z": 54, "s": 82, "c": 75, "b": 87}
STRUM_LAG = 0.008


@dataclass(frozen=True)
class Strain:
    """A section of a tune."""

    quavers: int  # To the bar.
    chords: str
    melody: str

    def __post_init__(self):
        if [len(bar.split()) for bar in self.melody.split("|")] != [self.quavers] * self.bars:
            raise ValueError(f"this melody is not {self.bars} bars of {self.quavers} quavers: {self.melody}")

    @property
    def bars(self):
        return len(self.chords.split("|"))

    def chord_at(self, time):
        """The pitch class of the root, and the semitones from it to the third."""
        name = [sign for start, _, sign in read(self.chords) if start <= time + 1e-6][-1]
        return pitch_class(name.removesuffix("m")), 3 if name.endswith("m") else 4


@dataclass(frozen=True)
class Note:
    player: object
    start: float
    length: float
    key: int
    force: float


def read(line):
    """The [start, length, sign] of everything that sounds in a line."""
    events = []
    for number, bar in enumerate(line.split("|")):
        signs = bar.split()
        for index, sign in enumerate(signs):
            if sign == "-":
                events[-1][1] += 1 / len(signs)
            else:
                events.append([number + index / len(signs), 1 / len(signs), sign])
    return [event for event in events if event[2] != "."]


def repeated(line, bars):
    """The events of a line that is played over and over for some bars."""
    return [event for event in read("|".join([line] * bars)) if event[0] < bars]


def stress(start, length):
    """First beats and long notes are played a little harder."""
    return 0.8 + 0.1 * (start % 1 == 0) + 0.1 * (length > 0.2)


def placed(pitch, lowest):
    """The key of a pitch class in the octave from the note `lowest` up."""
    return key_of(lowest) + (pitch - key_of(lowest)) % 12


def triad(root, third, lowest):
    """A chord in whichever inversion fits that octave, so that its voices move little from one chord to the next."""
    return sorted(placed(root + interval, lowest) for interval in (0, third, 7))


def melody(player, octave=0):
    def part(strain):
        for start, length, note in read(strain.melody):
            yield Note(player, start, length, key_of(note) + 12 * octave, stress(start, length))

    return part


def tremolo(player, octave=0):
    """The melody as a lute plays it: long notes are picked again on every semiquaver."""
    def part(strain):
        pick = 0.5 / strain.quavers
        for note in melody(player, octave)(strain):
            picks = round(note.length / pick)
            if picks <= 4:
                yield note
                continue
            yield replace(note, length=pick)
            for index in range(1, picks - 1):
                force = note.force * (0.68 if index % 2 else 0.8)
                yield replace(note, start=note.start + index * pick, length=pick, force=force)

    return part


def figure(player, lowest, line):
    def part(strain):
        for start, length, sign in repeated(line, strain.bars):
            root, third = strain.chord_at(start)
            degrees = {"1": 0, "3": third, "5": 7, "8": 12, "10": 12 + third, "12": 19}
            keys = triad(root, third, lowest) if sign == "x" else [placed(root, lowest) + degrees[sign]]
            for index, key in enumerate(keys):
                yield Note(player, start + index * STRUM_LAG, length, key, stress(start, length))

    return part


def held_chords(player, lowest):
    def part(strain):
        for start, length, _ in read(strain.chords):
            for key in triad(*strain.chord_at(start), lowest):
                yield Note(player, start, length, key, 0.8)

    return part


def rhythm(player, line):
    def part(strain):
        for start, length, sign in repeated(line, strain.bars):
            yield Note(player, start, length, STROKES[sign.lower()], 1 if sign.isupper() else 0.68)

    return part


def perform(passages):
    """The notes of some passages, each (strain, crotchets a minute, part, ...), in seconds; and the whole length."""
    notes, now = [], 0
    for strain, tempo, *parts in passages:
        bar = strain.quavers * 30 / tempo
        notes += [replace(note, start=now + note.start * bar, length=note.length * bar)
                  for part in parts for note in part(strain)]
        now += strain.bars * bar
    return notes, now
