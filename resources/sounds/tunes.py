"""The tunes, in the notation of notation.py. Each function gives its passages: (strain, tempo, parts...)."""

from sounds.band import (AULOS, BASS, BELLS, CHOIR, DRUMS, FLUTE, HARP, HORN, JINGLES, LUTE, LYRE, MARIMBA, PAN_PIPES,
                         PIZZICATO, SOFT_DRUMS, SOLO_HARP, STRINGS, STRUMMED_LYRE, play)
from sounds.mastering import TUNE_LOUDNESS, track
from sounds.notation import Strain, figure, held_chords, melody, rhythm, tremolo


def with_fill(bar, fill):
    """Four bars of drumming: three alike and one that leads on."""
    return "|".join((bar, bar, bar, fill))


def sunken_temple():
    """A slow waltz in F Lydian."""
    tempo = 108
    verse = Strain(6, "F | G | F | G | Am | Em | G | F", """
        C5 - F5 - A5 -  | B5 - - - G5 -   | A5 - - G5 F5 -  | D5 - - - - . |
        C5 - E5 - A5 -  | B5 - - C6 B5 -  | G5 - D5 - G5 -  | F5 - - - - . """)
    answer = Strain(6, "Dm | Am | C | G | Dm | Am | Em | G", """
        D6 - - C6 A5 -  | C6 - - B5 A5 -  | G5 - E5 - G5 C6 | B5 - - - - . |
        A5 - - D6 F6 -  | E6 - C6 - A5 -  | G5 - B5 - E5 -  | D5 - - - B4 - """)
    ripples = figure(HARP, "C3", "1 5 8 10 8 5")
    waltz = figure(PIZZICATO, "G3", ". x x")
    ground = figure(BASS, "C2", "1 - -"), rhythm(SOFT_DRUMS, with_fill("D . k . o .", "D . k t o t"))
    glow = held_chords(STRINGS, "G3"), rhythm(JINGLES, ". . s s S .")
    return [(verse, tempo, melody(LYRE), ripples, *ground),
            (answer, tempo, melody(FLUTE), ripples, *ground, *glow),
            (verse, tempo, melody(FLUTE), melody(BELLS), ripples, waltz, *ground),
            (answer, tempo, melody(LYRE, -1), melody(BELLS), ripples, *ground, *glow)]


def aegean_coast():
    """The hero's theme: an island dance in D major, its bars split 3 + 3 + 2."""
    tempo = 132
    verse = Strain(8, "D | G | D | A | D | G | Em A | D", """
        A4 - - D5 - - F#5 A5   | B5 - - A5 - - G5 -   | F#5 - - A5 F#5 E5 D5 F#5 | E5 - - - - - . . |
        A4 - - D5 - - F#5 A5   | B5 - - D6 - - B5 A5  | G5 - B5 G5 E5 - C#5 E5   | D5 - - - - - . . """)
    answer = Strain(8, "Bm | F#m | G | D | Em | Bm | G | A", """
        F#5 - B5 - B5 C#6 D6 B5 | C#6 - - A5 - - F#5 - | G5 - B5 - B5 C#6 D6 B5 | A5 - - F#5 - - D5 - |
        E5 - G5 - G5 A5 B5 G5   | F#5 - - D5 - - B4 -  | D5 E5 G5 A5 B5 - A5 G5 | A5 - - E5 - - C#5 - """)
    strum = figure(STRUMMED_LYRE, "G3", ". x x . x x . x")
    skip = figure(PIZZICATO, "G3", ". . x . . x . x")
    ripples = figure(HARP, "C3", "1 5 8 10 8 5 8 5")
    ground = (figure(BASS, "A1", "1 - - 5 - - 8 -"),
              rhythm(DRUMS, with_fill("D . . t . t O . . . k . T . k .", "D . . t . t O . t t O . D . o o")))
    tambourine = rhythm(JINGLES, "s s s Z s s Z s")
    return [(verse, tempo, melody(FLUTE), strum, *ground, tambourine),
            (verse, tempo, tremolo(LUTE, -1), melody(BELLS), skip, *ground),
            (answer, tempo, melody(FLUTE), ripples, held_chords(STRINGS, "A3"), *ground),
            (answer, tempo, melody(FLUTE), tremolo(LUTE, -1), ripples, skip, *ground, tambourine)]


def jungle_cliffs():
    """Pipes and marimba in A Dorian."""
    tempo = 116
    verse = Strain(8, "Am | D | Am | Em | Am | D | C G | Am", """
        E5 . E5 G5 A5 - G5 E5 | F#5 - D5 - . A4 D5 F#5 | E5 . E5 G5 A5 - C6 A5  | B5 - G5 E5 - - . . |
        E5 . E5 G5 A5 - G5 E5 | F#5 - A5 - . F#5 E5 D5 | E5 G5 E5 C5 D5 - B4 G4 | A4 - - - . . . .   """)
    answer = Strain(8, "C | G | D | Am | C | G | D | Em", """
        G5 - - - E5 G5 C6 - | B5 - - - G5 - D5 - | F#5 - - A5 - - D6 -   | C6 B5 A5 - - - . . |
        G5 - - - E5 G5 C6 - | D6 - - - B5 - G5 - | A5 - - F#5 - - D5 F#5 | E5 - - - B4 - D5 - """)
    patter = figure(MARIMBA, "E3", "1 . 5 8 . 5 10 . 1 . 5 8 . 10 8 5")
    waterfall = figure(HARP, "C3", "12 10 8 5 12 10 8 5")
    ground = (figure(BASS, "A1", "1 - . 1 5 - 8 5"), rhythm(JINGLES, "S . s s S . s s S . s s S . s s"),
              rhythm(DRUMS, with_fill("D . k k T . k o D . k . T . O o", "D . k k T . t t O o . o D . D d")))
    skip = figure(PIZZICATO, "G3", ". x . x . . x .")
    return [(verse, tempo, melody(PAN_PIPES), patter, *ground),
            (answer, tempo, melody(FLUTE), waterfall, held_chords(STRINGS, "G3"), *ground),
            (verse, tempo, melody(LYRE), skip, patter, *ground),
            (answer, tempo, melody(PAN_PIPES), melody(BELLS), waterfall, skip, *ground)]


def storm_at_sea():
    """A driving dance in D Aeolian, in seven: 3 + 2 + 2."""
    tempo = 156
    verse = Strain(7, "Dm | Dm | Bb | C | Dm | Gm | Am | Dm", """
        D5 - E5 F5 - A5 - | A5 G5 F5 E5 F5 D5 -  | D5 - F5 Bb5 - A5 Bb5 | G5 - - E5 - C5 - |
        D5 - E5 F5 - A5 - | Bb5 A5 G5 D6 - Bb5 - | A5 - G5 E5 - C5 E5   | D5 - - - - . .   """)
    answer = Strain(7, "Bb | F | Gm | Dm | Bb | F | Gm | Am", """
        D6 - - - - C6 Bb5  | C6 - - A5 - F5 - | Bb5 - - - - A5 G5    | A5 - - F5 - D5 - |
        F5 - G5 Bb5 - D6 - | C6 - - F6 - C6 - | D6 C6 Bb5 G5 - Bb5 - | A5 - - E5 - C5 - """)
    oars = figure(PIZZICATO, "A2", "8 5 8 10 8 12 8")
    waves = figure(HARP, "A2", "1 5 8 10 12 10 8 5 8 10 12 10 8 5"), held_chords(STRINGS, "A3")
    ground = (figure(BASS, "A1", "1 - 1 5 - 8 -"),
              rhythm(DRUMS, with_fill("B . t t k . D . t . O . t t", "B . t t O . D d D . O o O o")))
    tambourine = rhythm(JINGLES, "Z s s Z s Z s")
    return [(verse, tempo, tremolo(LUTE, -1), oars, *ground),
            (verse, tempo, melody(FLUTE), oars, figure(STRUMMED_LYRE, "F3", "x - x x - x -"), *ground, tambourine),
            (answer, tempo, melody(FLUTE), melody(HORN, -2), *waves, *ground),
            (verse, tempo, melody(AULOS), tremolo(LUTE, -1), oars, *ground, tambourine),
            (answer, tempo, melody(FLUTE), tremolo(LUTE, -1), *waves, *ground, tambourine)]


def marsh_at_dusk():
    """A boat song in E Phrygian, with fireflies."""
    tempo = 96
    verse = Strain(6, "Em | F | Em | Dm | Am | F | Dm | Em", """
        B4 - E5 G5 - E5 | F5 - A5 C6 - A5 | B5 - - G5 F5 E5  | F5 - - D5 - - |
        C5 - E5 A5 - B5 | C6 - A5 F5 - E5 | D5 - F5 A5 G5 F5 | E5 - - - - .  """)
    answer = Strain(6, "C | G | Am | Em | F | C | Dm | F", """
        E6 - - C6 B5 C6  | D6 - - B5 - G5  | C6 - - A5 G5 A5  | B5 - - G5 - E5 |
        A5 - G5 F5 G5 A5 | G5 - E5 C5 - E5 | F5 - E5 D5 E5 F5 | A5 - - F5 - -  """)
    tiptoe = figure(PIZZICATO, "C3", "1 . 5 8 . 5")
    ripples = figure(HARP, "C3", "1 5 8 10 8 5")
    fireflies = figure(BELLS, "C5", ". . . . 8 5 | . . 10 . 8 .")
    mist = held_chords(CHOIR, "A3")
    ground = (figure(BASS, "C2", "1 - - 5 - 1"), rhythm(JINGLES, ". . s S . s"),
              rhythm(SOFT_DRUMS, with_fill("D . . . k . O . . t k .", "D . . . k . O . t t o .")))
    return [(verse, tempo, melody(SOLO_HARP), tiptoe, mist, *ground),
            (verse, tempo, melody(FLUTE), tiptoe, fireflies, *ground),
            (answer, tempo, melody(AULOS, -1), ripples, fireflies, *ground),
            (answer, tempo, melody(FLUTE), ripples, tiptoe, mist, *ground)]


def underworld():
    """A fire dance on A in the Hijaz mode, in nine: 2 + 2 + 2 + 3."""
    tempo = 144
    verse = Strain(9, "A | Bb | A | Gm | A | Dm | Gm | A", """
        A4 - C#5 D5 E5 - E5 F5 E5 | F5 - D5 - Bb4 - D5 E5 F5 | E5 - C#5 D5 E5 - A5 G5 F5   | G5 - D5 - Bb4 - - - . |
        A4 - C#5 D5 E5 - E5 F5 G5 | A5 - F5 - D5 - F5 E5 D5  | G5 F5 D5 - Bb4 - D5 C#5 Bb4 | A4 - - - - - . . .    """)
    answer = Strain(9, "Dm | Dm | Gm | A | Bb | Gm | Bb | A", """
        A5 - - - D6 - A5 Bb5 A5    | F5 - G5 - A5 - - - .      | Bb5 - - - D6 - Bb5 A5 G5  | A5 - E5 - C#5 - - - . |
        D5 - F5 - Bb5 - Bb5 A5 Bb5 | G5 - Bb5 - D6 - D6 C#6 D6 | Bb5 A5 F5 - D5 - F5 E5 D5 | E5 - C#5 - A4 - - - . """)
    embers = figure(PIZZICATO, "D3", "1 8 5 8 1 8 5 8 5")
    strum = figure(STRUMMED_LYRE, "E3", "x - x - x - x x .")
    shades = held_chords(CHOIR, "G3"), figure(HARP, "D3", "1 5 8 5 10 8 12 10 8")
    ground = (figure(BASS, "G1", "1 - 5 - 1 - 8 5 -"),
              rhythm(DRUMS, with_fill("B . t t O . t t B . k k O . O . t t", "B . t t O . t t B . D d D . O o O o")))
    tambourine = rhythm(JINGLES, ". . Z . . . Z z .")
    return [(verse, tempo, tremolo(LUTE), embers, *ground),
            (verse, tempo, melody(AULOS), embers, strum, *ground, tambourine),
            (answer, tempo, melody(FLUTE), melody(HORN, -1), *shades, *ground),
            (answer, tempo, melody(AULOS), tremolo(LUTE, -1), *shades, *ground, tambourine)]


def story():
    """It follows the comic: each tempo makes its passage last as long as the panels that it goes with."""
    def lasting(seconds, strain, *parts):
        return strain, strain.bars * strain.quavers * 30 / seconds, *parts

    feast = Strain(6, "D | G | D | A | D | G | A | D", """
        F#5 - A5 A5 G5 F#5 | G5 - B5 B5 - .  | A5 - F#5 D5 E5 F#5 | E5 - - A4 - . |
        F#5 - A5 A5 G5 F#5 | G5 - B5 D6 - B5 | A5 - G5 E5 D5 C#5  | D5 - - - . .  """)
    raid = Strain(6, "Dm | Eb | Dm | A", """
        D6 A5 F5 D6 A5 F5 | Eb6 Bb5 G5 Eb6 Bb5 G5 | F6 E6 D6 A5 F5 D5 | C#5 E5 A5 C#6 - - """)
    sorrow = Strain(6, "Gm | Dm", "Bb5 - - A5 - G5 | F5 - E5 D5 - -")
    idea = Strain(6, "A", "A4 C#5 E5 A5 C#6 E6")
    chase, _, open_sea, _ = aegean_coast()
    return [lasting(12.8, feast, melody(FLUTE), figure(HARP, "C3", "1 5 8 10 8 5"), figure(BASS, "A1", "1 - - 5 - -"),
                    rhythm(SOFT_DRUMS, "D . t O . t"), rhythm(JINGLES, ". . . Z . s")),
            lasting(4.7, raid, melody(AULOS, -1), figure(HORN, "D3", "1 - - 5 - -"), held_chords(STRINGS, "A3"),
                    figure(BASS, "A1", "1 1 1 1 1 1"), rhythm(DRUMS, "B . d d D . B . o o O o")),
            lasting(3.4, sorrow, melody(LYRE, -1), held_chords(STRINGS, "G3")),
            lasting(1.8, idea, melody(SOLO_HARP), melody(BELLS), held_chords(STRINGS, "A3"),
                    rhythm(DRUMS, ". . . . . . t t o o O D")),
            chase, open_sea]


def outputs():
    for name, tune, hall in (("rope_menu", sunken_temple, 2.4), ("intro", story, 1.6),
                             ("rope_level_01", aegean_coast, 1.4), ("rope_level_02", jungle_cliffs, 1.6),
                             ("rope_level_03", storm_at_sea, 1.5), ("rope_level_04", marsh_at_dusk, 2.2),
                             ("rope_level_05", underworld, 1.8)):
        yield track(name, TUNE_LOUDNESS, play, tune(), hall)
