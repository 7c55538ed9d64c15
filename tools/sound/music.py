"""The scores of the three loops, in the notation that sequencer.py explains.

Every new floor restarts the music, so each song opens with its tune, lightly scored.
"""

from sequencer import Player, Section, Song
from synth import Voice, chime, pulse, saw, square, triangle

REED = Voice(square, brightness=1900, attack=0.01, sustain=0.55, vibrato=0.15)
HORN = Voice(pulse(0.25), brightness=2300, attack=0.008, sustain=0.6, vibrato=0.2)
FLUTE = Voice(triangle, attack=0.025, sustain=0.8, release=0.06, vibrato=0.15)
GHOST = Voice(triangle, attack=0.05, sustain=1, release=0.09, vibrato=0.35, vibrato_rate=6)
PLUCK = Voice(pulse(0.25), brightness=1800, decay=0.08)
HARPSICHORD = Voice(pulse(0.125), brightness=2400, decay=0.2, sustain=0.2)
BELL = Voice(chime, brightness=4000, decay=0.25, release=0.15)
TUBA = Voice(pulse(0.35), brightness=420, attack=0.012, sustain=0.5)
MOTOR = Voice(saw, brightness=600, decay=0.1, sustain=0.45, release=0.015)


def prison():
    """A swung trudge in F major, one foot dragging its chain; the middle sulks in D minor."""
    lead = Player(REED, 0.8, pan=-0.1, legato=0.8, echo=0.12)
    whistle = Player(FLUTE, 0.7, pan=-0.1, echo=0.15)
    second = Player(FLUTE, 0.36, pan=0.4)
    bells = Player(BELL, 0.22, pan=0.45, lowest="F3")
    pah = Player(PLUCK, 0.42, pan=-0.4, lowest="A3")
    oom = Player(TUBA, 0.95, lowest="C2")
    drums = Player(None, 0.7, pan=0.1)

    chords = "F | D7 | Gm | C7 | F | Bb Bdim | F C7 | F"
    opening = """
        A4  .   C5  .   F5  -   E5  F5  | A5  .   F#5 D5  .   .   C5  .   |
        Bb4 .   D5  .   G5  -   F#5 G5  | E5  .   D5  C5  .   G4  G#4 .   |
        A4  .   C5  .   F5  -   G5  A5  | G5  F5  D5  .   F5  D5  B4  .   |"""
    question = "C5 - A4 C5 E5 . G5 . | A5 - F5 . . C5 B4 Bb4"
    answer = "C5 - A5 F5 G5 . E5 . | F5 . C5 . F4 . . ."
    counter = """
        F4  -   A4  -   | F#4 -   A4  F#4 | G4  -   Bb4 -   | G4  -   E4  -   |
        F4  -   A4  C5  | Bb4 -   Ab4 -   | A4  -   Bb4 G4  | A4  -   .   .   """
    trudge = {
        oom: """
            F2 . . . C2 . E2 . | D2 . . . A2 . F#2 . | G2 . . . D2 . G2 . | C2 . . . D2 . E2 . |
            F2 . . . A2 . . .  | Bb2 . . . B2 . . .  | C3 . . . C2 . . .  | F2 . C2 . F2 . . . """,
        pah: ". . x . . . x .",
        drums: "K . H . K . C . | K . H H K . S .",
    }
    sulk = Section("Dm | A7 | Dm | D7 | Gm | Dm | G7 | C7", {
        whistle: """
            D5  -   -   E5  F5  -   D5  .   | C#5 -   -   D5  E5  -   A4  .   |
            F5  -   -   G5  A5  -   F5  .   | F#5 -   A5  -   D5  -   -   .   |
            G5  .   G5  .   Bb5 A5  G5  .   | F5  .   F5  .   A5  G5  F5  .   |
            D5  .   B4  D5  F5  -   D5  .   | E5  .   C5  .   Bb4 .   G4  .   """,
        oom: "1 . 3 . 5 . 3 .",
        pah: ". . . x . . x .",
        drums: "K . H H C . H . | K . H H C . S S",
    })
    return Song(tempo=112, beats_per_bar=4, swing=0.62, sections=[
        Section(chords, {lead: opening + question, **trudge}),
        Section(chords, {lead: opening + answer, second: counter, **trudge}),
        sulk,
        Section(chords, {lead: opening + answer, bells: ". 5 8 5 . 3 5 .", **trudge}),
    ])


def boss():
    """A chase in E minor over a motor of eighth notes, opening into a heroic middle."""
    lead = Player(HORN, 0.8, pan=-0.1, echo=0.15)
    second = Player(REED, 0.3, pan=-0.45)
    ripple = Player(PLUCK, 0.34, pan=0.45, lowest="E3")
    bass = Player(MOTOR, 0.9, lowest="B1", legato=0.75)
    drums = Player(None, 0.85)

    chords = "Em | Em | C | D | Em | Am | C | B7"
    opening = """
        E5  -   .   B4  E5  .   F#5 G5  | .   F#5 E5  .   B4  -   D5  -   |
        E5  -   .   C5  E5  .   G5  A5  | -   G5  F#5 .   D5  -   -   .   |
        E5  -   .   B4  E5  .   G5  B5  | A5  -   E5  .   C5  -   E5  .   |"""
    question = "G5 - . E5 C5 . E5 G5 | F#5 - - . D#5 . B4 ."
    answer = "G5 . G5 A5 G5 . E5 C5 | B4 . D#5 F#5 B5 - . ."
    counter = """
        G4  -   -   B4  | G4  -   -   -   | G4  -   -   C5  | A4  -   F#4 -   |
        G4  -   B4  -   | C5  -   A4  -   | E4  -   G4  -   | F#4 -   A4  .   """
    beat = "K H S H K K S H |"
    chase = {
        bass: "1 1 8 1 1 8 1 5",
        ripple: "1 5 8 5 3 5 8 5",
        drums: beat * 7 + "K . H . S . K . S . S S S . . .",
    }
    rally = Section("C | D | G | Em | Am | D | F | B7", {
        lead: """
            G5  -   -   -   -   -   E5  G5  | F#5 -   -   D5  -   -   A4  -   |
            B4  -   -   D5  -   -   G5  A5  | B5  -   -   G5  -   -   E5  .   |
            A5  -   -   -   -   G5  E5  C5  | D5  -   -   F#5 -   -   A5  -   |
            A5  -   -   F5  -   -   C5  -   | B4  -   D#5 -   F#5 -   .   .   """,
        ripple: "1 3 5 8 5 3 1 3 5 8 5 3 1 3 5 8",
        bass: "1 - 1 5 - 5 8 5",
        drums: "K H H K S H H H |" * 7 + "K S K S K S S S",
    })
    return Song(tempo=150, beats_per_bar=4, sections=[
        Section(chords, {lead: opening + question, **chase}),
        Section(chords, {lead: opening + answer, second: counter, **chase}),
        rally,
        Section(chords, {lead: opening + question, second: counter, **chase}),
    ])


def hell():
    """An imps' waltz on tiptoe in C minor, with a ghost who sings the middle."""
    lead = Player(HARPSICHORD, 1.15, pan=-0.15, echo=0.2)
    ghost = Player(GHOST, 0.62, pan=0.1, echo=0.2)
    moan = Player(GHOST, 0.28, pan=0.4)
    bells = Player(BELL, 0.26, pan=-0.4, lowest="F3")
    pah = Player(PLUCK, 0.36, pan=0.35, lowest="G3")
    oom = Player(TUBA, 0.95, lowest="C2")
    drums = Player(None, 0.65)

    chords = "Cm | Cm | Ab | G7 | Cm | Fm | Db | G7 | Cm | C7 | Fm | Db | Cm | G7 | Cm | Cm"
    tune = """
        G4  .   C5  .   Eb5 .   | F#5 G5  .   Eb5 C5  .   | Ab4 .   C5  .   Eb5 C5  |
        D5  -   B4  .   G4  .   | G4  .   C5  D5  Eb5 G5  | Ab5 .   G5  .   F5  .   |
        Db5 .   F5  .   Ab5 F5  | G5  F#5 F5  .   D5  .   | Eb5 .   C5  .   G5  .   |
        E5  F5  G5  .   Bb4 .   | Ab4 .   C5  .   F5  G5  | Ab5 -   F5  .   Db5 .   |
        C5  Eb5 G5  .   F#5 G5  | F5  .   D5  .   B4  .   | C5  -   .   G4  Eb4 G4  |
        C4  -   .   .   .   .   """
    counter = """
        Eb4 - - | G4 - -  | Eb4 - Ab4 | G4 - F4 | Eb4 - G4 | Ab4 - C5 | Ab4 - F4  | G4 - B4 |
        C5 - -  | Bb4 - G4 | F4 - Ab4 | F4 - Ab4 | G4 - Eb4 | D4 - F4 | Eb4 - -   | - . .   """
    waltz = {
        oom: "1 - . . . . | 1 - . . 5 .",
        pah: ". . x . x .",
        drums: "K . H . H . | K . H H C .",
    }
    lament = Section("Ab | Ab | Eb | Eb | Fm | G7 | Cm | C7 | Fm | Bb7 | Eb | Ab | "
                     "Db | D7 | G7 | G7", {
        ghost: """
            C5  -   Eb5 | Ab5 -   G5  | G5  -   Eb5 | Bb4 -   .   |
            C5  -   F5  | F5  Eb5 D5  | Eb5 -   C5  | E5  -   .   |
            F5  -   Ab5 | Bb5 Ab5 F5  | G5  -   Eb5 | C5  -   Eb5 |
            F5  -   Ab5 | F#5 -   A5  | G5  -   F5  | D5  B4  .   """,
        bells: "1 5 8 5 3 5",
        oom: "1 - . | 1 . 5",
        drums: "K . . . H . | K . H . S .",
    })
    return Song(tempo=156, beats_per_bar=3, sections=[
        Section(chords, {lead: tune, **waltz}),
        lament,
        Section(chords, {lead: tune, moan: counter, **waltz}),
    ])


SONGS = {"bgm_prison": prison(), "bgm_boss": boss(), "bgm_hell": hell()}
