"""Reads the notation of the scores and renders a song as a stereo loop.

A line is bars between "|", and a bar is evenly spaced steps between blanks, as many as it likes:

    F#4   a note                      -   holds the step before        .   a rest
    1 3 5 7 8   that note of the chord in force (7 is the octave where the chord has no seventh)
    x     the whole chord             K S H C   kick, snare, hi-hat, chain

A line shorter than its section repeats. Chords are written as a line too, such as "F | Gm C7".
"""

import re
from dataclasses import dataclass

import numpy as np

from synth import RATE, Voice, chime, echo, mix, noise, pitch, pitch_class, samples, sine

CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "dim": (0, 3, 6)}

_SKIN = Voice(sine, attack=0.002, decay=0.045)
_METAL = Voice(chime, brightness=5000, attack=0.001, decay=0.03)
DRUMS = {
    "K": 1.5 * _SKIN.glide("E3 C2 A1 G1", 0.14),
    "S": mix(0.6 * _SKIN.glide("A3 D3", 0.08), 0.6 * noise(0.14, 900, 5000, 0.04)),
    "H": 0.22 * noise(0.05, 4500, 8000, 0.014),
    "C": 0.22 * mix(_METAL.run("F#6 D6 G#6", 0.03, 0.1), noise(0.14, 3000, 7000, 0.045)),
}


@dataclass(frozen=True)
class Player:
    """A member of the band. One without a voice plays the drums."""

    voice: Voice | None
    volume: float
    pan: float = 0.0  # from -1, left, to 1, right
    lowest: str = "C3"  # the roots of its chords lie in the octave from here up
    legato: float = 0.9  # the share of a note's steps for which it sounds
    echo: float = 0.0


@dataclass(frozen=True)
class Section:
    chords: str
    lines: dict[Player, str]


@dataclass(frozen=True)
class Song:
    tempo: int  # beats a minute
    beats_per_bar: int
    sections: list[Section]
    swing: float = 0.5  # where in the beat its second half begins

    def seconds_at(self, bar):
        beat, within = divmod(bar * self.beats_per_bar, 1)
        return (beat + np.interp(within, (0, 0.5, 1), (0, self.swing, 1))) * 60 / self.tempo


def bars_of(line):
    return [bar.split() for bar in line.split("|") if bar.strip()]


def steps_of(line, bar_count):
    """What a line strikes, as [step, start, end], with the times in bars."""
    bars = bars_of(line)
    if bar_count % len(bars) != 0:
        raise ValueError(f"{len(bars)} bars do not fill a section of {bar_count}: {line}")
    struck = []
    for number, bar in enumerate(bars * (bar_count // len(bars))):
        for index, step in enumerate(bar):
            start, end = number + index / len(bar), number + (index + 1) / len(bar)
            if step == "-":
                struck[-1][2] = end
            else:
                struck.append([step, start, end])
    return [entry for entry in struck if entry[0] != "."]


def keys_of(step, chord, lowest):
    """The key numbers that a step sounds over a chord."""
    if step[0].isupper():
        return [pitch(step)]
    name, shape = re.fullmatch(r"([A-G][#b]?)(.*)", chord).groups()
    floor = pitch(lowest)
    root = floor + (pitch_class(name) - floor) % 12
    keys = [root + interval for interval in CHORD_SHAPES[shape]]
    if step == "x":
        return [floor + (key - floor) % 12 for key in keys[-3:]]
    return [root + 12 if step == "8" else (keys + [root + 12])["1357".index(step)]]


def notes_of(song):
    """Every note of a song, as (player, step, chord, start, length), with times in seconds."""
    first_bar = 0
    for section in song.sections:
        chords = bars_of(section.chords)
        for player, line in section.lines.items():
            for step, start, end in steps_of(line, len(chords)):
                in_bar = chords[int(start)]
                chord = in_bar[int(start % 1 * len(in_bar))]
                begins, ends = (song.seconds_at(first_bar + bar) for bar in (start, end))
                yield player, step, chord, begins, ends - begins
        first_bar += len(chords)


def sound_of(player, step, chord, seconds):
    if player.voice is None:
        return mix(*(DRUMS[drum] for drum in step))
    length = seconds * player.legato + player.voice.release
    return mix(*(player.voice.play([key], length) for key in keys_of(step, chord, player.lowest)))


def render(song):
    """The song as an array of left and right samples that begins and ends in silence."""
    bar_count = sum(len(bars_of(section.chords)) for section in song.sections)
    track = np.zeros((samples(song.seconds_at(bar_count)), 2))
    for player, step, chord, start, seconds in notes_of(song):
        sound = player.volume * sound_of(player, step, chord, seconds)
        if player.echo:
            sound = echo(sound, 60 / song.tempo, player.echo)
        angle = (player.pan + 1) * np.pi / 4
        target = track[samples(start):][: len(sound)]
        target += np.outer(sound[: len(target)], (np.cos(angle), np.sin(angle)))

    # Every floor starts the music afresh, so the last echoes fade instead of wrapping round.
    fade = RATE // 20
    track[-fade:] *= np.linspace(1, 0, fade)[:, np.newaxis]
    return track
